/*
 * Checks several identification numbers, each in a fixed order of length, characters, content and
 * check digit, so that the caller gets the error of the first rule broken. The early steps also
 * protect the later ones, which index by digit or cut the text at fixed places. Most share one
 * check-digit routine; the registration number has its own weighted sum and a lookup in the
 * country list.
 */
#include "runtime/fieldtypes/verifiers/identification_numbers.h"

#include <algorithm>
#include <array>
#include <string>

#include "runtime/core/text/strings.h"
#include "runtime/fieldtypes/check_digits.h"

namespace durvanrules_39_0 {
namespace {

/// The numeric country codes of ISO 3166-1, sorted.
constexpr std::array countries = {
    4,   8,   10,  12,  16,  20,  24,  28,  31,  32,  36,  40,  44,  48,  50,  51,  52,  56,  60,  64,  68,  70,  72,
    74,  76,  84,  86,  90,  92,  96,  100, 104, 108, 112, 116, 120, 124, 132, 136, 140, 144, 148, 152, 156, 158, 162,
    166, 170, 174, 175, 178, 180, 184, 188, 191, 192, 196, 203, 204, 208, 212, 214, 218, 222, 226, 231, 232, 233, 234,
    238, 239, 242, 246, 248, 250, 254, 258, 260, 262, 266, 268, 270, 275, 276, 288, 292, 296, 300, 304, 308, 312, 316,
    320, 324, 328, 332, 334, 336, 340, 344, 348, 352, 356, 360, 364, 368, 372, 376, 380, 384, 388, 392, 398, 400, 404,
    408, 410, 414, 417, 418, 422, 426, 428, 430, 434, 438, 440, 442, 446, 450, 454, 458, 462, 466, 470, 474, 478, 480,
    484, 492, 496, 498, 499, 500, 504, 508, 512, 516, 520, 524, 528, 530, 531, 533, 534, 535, 540, 548, 554, 558, 562,
    566, 570, 574, 578, 580, 581, 583, 584, 585, 586, 591, 598, 600, 604, 608, 612, 616, 620, 624, 626, 630, 634, 638,
    642, 643, 646, 652, 654, 659, 660, 662, 663, 666, 670, 674, 678, 682, 686, 688, 690, 694, 702, 703, 704, 705, 706,
    710, 716, 724, 728, 729, 732, 740, 744, 748, 752, 756, 760, 762, 764, 768, 772, 776, 780, 784, 788, 792, 795, 796,
    798, 800, 804, 807, 818, 826, 831, 832, 833, 834, 840, 850, 854, 858, 860, 862, 876, 882, 887, 894};

/// Exactly one digit repeats, twice or three times, but not three times in a row.
bool repeatsOneDigit(std::string_view digits) {
    // One counter per digit value; the index is only in range when the text holds nothing but
    // digits, which the caller has checked.
    std::array<int, 10> counts{};
    for (const char digit : digits) {
        ++counts[digit - '0'];
    }
    const auto mostFrequent = std::ranges::max_element(counts);
    const std::string threeInARow(3, static_cast<char>('0' + (mostFrequent - counts.begin())));
    // 1121345678 passes: the 1 occurs three times, but not in a row. 1112345678 fails for the run,
    // and 1122345678 because two digits repeat. If several digits repeat, the count refuses the
    // text whichever of them was picked above.
    return std::ranges::count_if(counts, [](int count) { return count > 1; }) == 1 && *mostFrequent <= 3 &&
           digits.find(threeInARow) == std::string_view::npos;
}

}  // namespace

FehlerId IdNrVerifier::pruefe(std::string_view value, const IDefdatenSteuernummer*) const {
    if (value.size() != 11) {
        return FehlerId::IdNrLaenge;
    }
    if (!isAllDigits(value)) {
        return FehlerId::IdNrZeichen;
    }
    // The check digit is left out, so it may repeat a digit without breaking the rule.
    if (!repeatsOneDigit(withoutLast(value))) {
        return FehlerId::IdNrWiederholung;
    }
    if (!endsInMod11Mod10(value)) {
        return FehlerId::IdNrPruefziffer;
    }
    // Comes last, so a number is reported as a test number only if it is correct in every other
    // respect.
    return value.starts_with('0') ? FehlerId::IdNrTestnummer : FehlerId::Gueltig;
}

FehlerId VerfahrenskennungVerifier::pruefe(std::string_view value, const IDefdatenSteuernummer*) const {
    if (value.size() != 11) {
        return FehlerId::VerfahrenskennungLaenge;
    }
    // A leading zero counts as a layout error here, not as a test number.
    if (!isAllDigits(value) || value.starts_with('0')) {
        return FehlerId::VerfahrenskennungAufbau;
    }
    return endsInMod11Mod10(value) ? FehlerId::Gueltig : FehlerId::VerfahrenskennungPruefziffer;
}

FehlerId RegistrierungsnummerVerifier::pruefe(std::string_view value, const IDefdatenSteuernummer*) const {
    if (value.size() != 11) {
        return FehlerId::RegistrierungsnummerLaenge;
    }
    // Cutting off two characters cannot throw, because the length is already known to be 11.
    const std::string_view digits = value.substr(2);
    if (!value.starts_with("EU") || !isAllDigits(digits)) {
        return FehlerId::RegistrierungsnummerAufbau;
    }
    // The list must stay sorted for the binary search. Codes are compared as numbers, so "040"
    // finds 40.
    if (!std::ranges::binary_search(countries, toLong(digits.substr(0, 3)))) {
        return FehlerId::RegistrierungsnummerLand;
    }
    // The eight weights leave out the ninth digit, which is the check digit; a remainder of 10 is
    // written as 1. In EU040000017 the sum is 28 + 1 = 29, which leaves 7.
    const int rest = weightedSum(digits, {8, 7, 6, 5, 4, 3, 2, 1}) % 11;
    return digitAt(digits, 8) == (rest == 10 ? 1 : rest) ? FehlerId::Gueltig
                                                         : FehlerId::RegistrierungsnummerPruefziffer;
}

FehlerId FAMKASchluesselVerifier::pruefe(std::string_view value, const IDefdatenSteuernummer*) const {
    // The prefix is tested first, so substr() is only reached with at least two characters.
    if (!value.starts_with("FK") || !isDigits(value.substr(2), 9)) {
        return FehlerId::FamkaAufbau;
    }
    return endsInMod11Mod10(value.substr(2)) ? FehlerId::Gueltig : FehlerId::FamkaPruefziffer;
}

FehlerId FAMKASchluesselNumerischVerifier::pruefe(std::string_view value, const IDefdatenSteuernummer*) const {
    if (!isDigits(value, 9)) {
        return FehlerId::FamkaNumerischAufbau;
    }
    return endsInMod11Mod10(value) ? FehlerId::Gueltig : FehlerId::FamkaNumerischPruefziffer;
}

}  // namespace durvanrules_39_0
