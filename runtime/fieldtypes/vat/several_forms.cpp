/*
 * Checks VAT numbers of the countries where several kinds of number are in use. A validate() picks
 * the kind by length or by the characters present, or accepts the number as soon as one kind fits.
 * The helper methods for a kind often rely on checks their caller has made, such as length and
 * digits, so they should not be called on raw text. Dates of birth inside personal numbers go
 * through one shared function. The function at the end builds the map of these validators.
 */
#include <string>

#include "runtime/core/values/date_digits.h"
#include "runtime/fieldtypes/check_digits.h"
#include "runtime/fieldtypes/vat/countries.h"

namespace durvanrules_39_0 {
namespace {

/// Whether a personal number begins with a date of birth, once `monthOffset` is taken off its month.
bool beginsWithBirthDate(std::string_view digits, int monthOffset) {
    // A copy, because the month is changed in place before the date is checked.
    std::string date(digits.substr(0, 6));
    // Only the tens digit of the month changes, so the offset must be a multiple of ten. With 50,
    // "755215" becomes "750215", 15 February. A tens digit smaller than the offset's turns into a
    // character that is no digit.
    date[2] = static_cast<char>(date[2] - monthOffset / 10);
    return isValidDate(date, "yyMMdd");
}

struct BritannienValidator final : UstIdNrValidatorBase<'G', 'B'> {
    bool validate(std::string_view t) const override { return isAuthority(t) || isTrader(t) || isBranch(t); }

    // The number decides the prefix: 499 needs "GD", 500 needs "HA".
    static bool isAuthority(std::string_view t) {
        return t.size() == 5 && isAllDigits(t.substr(2)) && t.starts_with(numberAt(t, 2, 3) < 500 ? "GD" : "HA");
    }

    // The last two digits form a check number, hence the weights 10 and 1. For 1234567 the other
    // seven give 112, so 82 fits the first rule (194 = 2 * 97) and 27 the second (112 + 27 + 55 =
    // 194). Each rule bars its own ranges of the first seven digits.
    static bool isTrader(std::string_view t) {
        if (!isDigits(t, 9) || toLong(t) == 0) {
            return false;
        }
        const int sum = weightedSum(t, {8, 7, 6, 5, 4, 3, 2, 10, 1});
        const int n = numberAt(t, 0, 7);
        if (sum % 97 == 0) {
            return !isBetween(n, 100'000, 999'999) && !isBetween(n, 9'490'001, 9'700'000) && n <= 9'990'000;
        }
        return (sum + 55) % 97 == 0 && !isBetween(n, 1, 1'000'000);
    }

    // A trader's nine digits followed by a three-digit suffix other than 000.
    static bool isBranch(std::string_view t) {
        return isDigits(t, 12) && isTrader(t.substr(0, 9)) && !t.ends_with("000");
    }
};

struct BulgarienValidator final : UstIdNrValidatorBase<'B', 'G'> {
    bool validate(std::string_view t) const override {
        return isDigits(t, 9) ? isLegalEntity(t) : isDigits(t, 10) && (isCitizen(t) || isForeigner(t) || isOther(t));
    }

    // A remainder of 10 leads to a second run with other weights, where 10 finally counts as 0.
    // For 00002000 the first run gives 10 and the second 14 % 11 = 3, so 000020003 is valid.
    static bool isLegalEntity(std::string_view t) {
        const int first = weightedSum(t, {1, 2, 3, 4, 5, 6, 7, 8}) % 11;
        return (first != 10 ? first : weightedSum(t, {3, 4, 5, 6, 7, 8, 9, 10}) % 11 % 10) == digitAt(t, 8);
    }

    // The month may be written as it is, plus 20 or plus 40, so December reads 12, 32 or 52.
    static bool isCitizen(std::string_view t) {
        return (beginsWithBirthDate(t, 0) || beginsWithBirthDate(t, 20) || beginsWithBirthDate(t, 40)) &&
               weightedSum(t, {2, 4, 8, 5, 10, 9, 7, 3, 6}) % 11 % 10 == digitAt(t, 9);
    }

    static bool isForeigner(std::string_view t) {
        return weightedSum(t, {21, 19, 17, 13, 11, 9, 7, 3, 1}) % 10 == digitAt(t, 9);
    }

    // Here a result of 10 is not reduced, so it matches no check digit.
    static bool isOther(std::string_view t) {
        return complement(weightedSum(t, {4, 3, 2, 7, 6, 5, 4, 3, 2}), 11) == digitAt(t, 9);
    }
};

struct FrankreichValidator final : UstIdNrValidatorBase<'F', 'R'> {
    bool validate(std::string_view t) const override {
        if (t.size() != 11 || !isAllDigits(t.substr(2))) {
            return false;
        }
        const int siren = numberAt(t, 2, 9);
        // The key is the remainder of the nine digits followed by "12". Reducing by 97 first keeps
        // the product within an int. For 123456789 the remainder is 39, and 3912 % 97 gives the
        // key 32. The letter rule applies once either of the first two characters is not a digit.
        return isAllDigits(t) ? (siren % 97 * 100 + 12) % 97 == numberAt(t, 0, 2) : fitsLetterKey(t[0], t[1], siren);
    }

    static bool fitsLetterKey(char first, char second, int siren) {
        constexpr std::string_view alphabet = "0123456789ABCDEFGHJKLMNPQRSTUVWXYZ";
        if (!isOneOf(first, alphabet) || !isOneOf(second, alphabet)) {
            return false;
        }
        const auto code = [&](char c) { return static_cast<int>(alphabet.find(c)); };
        // With a digit in front, the second character is a letter here, with a code of at least
        // 10, so the key cannot be negative. "AB" gives 340 - 100 + 11 = 251; 251 % 11 is 9, and
        // 000000008 fits because (8 + 1 + 22) % 11 is 9 too.
        const int key = (isDigit(first) ? 24 * code(first) - 10 : 34 * code(first) - 100) + code(second);
        return key % 11 == (siren + 1 + key / 11) % 11;
    }
};

struct IrlandValidator final : UstIdNrValidatorBase<'I', 'E'> {
    bool validate(std::string_view t) const override {
        if (t.size() == 9) {
            return isBetween(t[8], 'A', 'I') && fitsCheckLetter(t.substr(0, 7), 9 * (t[8] - 'A' + 1), t[7]);
        }
        if (t.size() == 8 && isLetter(t[1])) {
            // With a letter in second place, the digits are put into the seven-digit order first:
            // a zero, the five digits after the letter, then the leading digit.
            return fitsCheckLetter(std::string{'0', t[2], t[3], t[4], t[5], t[6], t[0]}, 0, t[7]);
        }
        return t.size() == 8 && fitsCheckLetter(t.substr(0, 7), 0, t[7]);
    }

    // The remainder picks the letter, with W for 0. 1234567 gives 112 % 23 = 20, hence T; with a
    // final A the sum is 121, the remainder 6 and the letter F.
    static bool fitsCheckLetter(std::string_view digits, int summand, char letter) {
        constexpr std::string_view letters = "WABCDEFGHIJKLMNOPQRSTUV";
        return isAllDigits(digits) && letters[(weightedSum(digits, {8, 7, 6, 5, 4, 3, 2}) + summand) % 23] == letter;
    }
};

struct LettlandValidator final : UstIdNrValidatorBase<'L', 'V'> {
    bool validate(std::string_view t) const override { return isDigits(t, 11) && (isLegalEntity(t) || isPerson(t)); }

    static bool isLegalEntity(std::string_view t) {
        return weightedSum(t, {9, 1, 4, 8, 3, 10, 2, 5, 7, 6, 1}) % 11 == 3;
    }

    // Looks at the date alone; no check digit is compared for a person.
    static bool isPerson(std::string_view t) { return isValidDate(t.substr(0, 6), "ddMMyy"); }
};

struct LitauenValidator final : UstIdNrValidatorBase<'L', 'T'> {
    bool validate(std::string_view t) const override {
        if (!(isDigits(t, 9) || isDigits(t, 12)) || !withoutLast(t).ends_with('1')) {
            return false;
        }
        // Two entries longer than the eleven digits weighed at most, because the second run starts
        // two weights later.
        static constexpr int weights[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4};
        const std::size_t count = t.size() - 1;
        const auto rest = [&](std::size_t from) {
            return weightedSum(t, std::span(weights).subspan(from, count)) % 11;
        };
        // The second run only counts when the first gives 10, and its own 10 becomes 0.
        return (rest(0) != 10 ? rest(0) : rest(2) % 10) == digitAt(t, count);
    }
};

struct NiederlandeValidator final : UstIdNrValidatorBase<'N', 'L'> {
    bool validate(std::string_view t) const override {
        return t.size() == 12 && isAllDigits(t.substr(10)) && (hasOldForm(t) || hasNewForm(t));
    }

    static bool hasOldForm(std::string_view t) {
        return isAllDigits(t.substr(0, 9)) && t[9] == 'B' && !t.ends_with("00") &&
               weightedSum(t, {9, 8, 7, 6, 5, 4, 3, 2}) % 11 == digitAt(t, 8);
    }

    static bool hasNewForm(std::string_view t) {
        // The prefix is put back in front because it takes part in the checksum.
        return isBetween(numberAt(t, 10, 2), 2, 98) && passesMod97(std::string(laendercode).append(t));
    }
};

struct SpanienValidator final : UstIdNrValidatorBase<'E', 'S'> {
    bool validate(std::string_view t) const override {
        return t.size() == 9 && isAllDigits(t.substr(1, 7)) && (isLegalEntity(t) || isPerson(t));
    }

    // A to H may end in a digit or a letter; J, U and V need the digit, and N, P, Q, R, S and W
    // the letter. A check value of 0 is written as J, 1 as A.
    static bool isLegalEntity(std::string_view t) {
        const int check = complement(weightedCrossSum(t.substr(1), {2, 1, 2, 1, 2, 1, 2}), 10);
        return (isOneOf(t[0], "ABCDEFGHJUV") && t[8] == '0' + check) ||
               (isOneOf(t[0], "ABCDEFGHNPQRSW") && t[8] == "JABCDEFGHI"[check]);
    }

    // Y1234567 is read as 11234567, which leaves 10 modulo 23 and so needs an X at the end.
    static bool isPerson(std::string_view t) {
        // A first letter stands for the digit below it.
        constexpr std::string_view firstCharacters = "KLMXYZ0123456789";
        constexpr std::string_view theirFirstDigit = "0000120123456789";
        const std::size_t first = firstCharacters.find(t[0]);
        return first != std::string_view::npos &&
               t[8] ==
                   "TRWAGMYFPDXBNJZSQVHLCKE"[(digitAt(theirFirstDigit, first) * 10'000'000 + numberAt(t, 1, 7)) % 23];
    }
};

struct TschechienValidator final : UstIdNrValidatorBase<'C', 'Z'> {
    bool validate(std::string_view t) const override {
        return isLegalEntity(t) || isPersonBornBefore1954(t) || isSpecialNumber(t) || isPersonBornSince1954(t);
    }

    static bool isLegalEntity(std::string_view t) {
        return isDigits(t, 8) && t[0] != '9' && (11 - weightedSum(t, {8, 7, 6, 5, 4, 3, 2}) % 11) % 10 == digitAt(t, 7);
    }

    // The leading 6 has weight 0 and does not affect the check digit: 600000008 is valid, since
    // the sum is 0 and 8 is added.
    static bool isSpecialNumber(std::string_view t) {
        return isDigits(t, 9) && t[0] == '6' &&
               (8 + weightedSum(t, {0, 8, 7, 6, 5, 4, 3, 2}) % 11) % 10 == digitAt(t, 8);
    }

    static bool isPersonBornBefore1954(std::string_view t) {
        return isDigits(t, 9) && numberAt(t, 0, 2) <= 53 && hasBirthDate(t);
    }

    static bool isPersonBornSince1954(std::string_view t) {
        // Refuses two-digit years after the current one up to 53, so the result for a number can
        // change with the calendar. In 2025 that means 26 to 53.
        return isDigits(t, 10) && !isBetween(numberAt(t, 0, 2), currentYear() % 100 + 1, 53) && hasBirthDate(t) &&
               modText(t, 11) == 0;
    }

    // The month may have 50 added, so December reads 12 or 62.
    static bool hasBirthDate(std::string_view t) { return beginsWithBirthDate(t, 0) || beginsWithBirthDate(t, 50); }
};

}  // namespace

UstIdNrValidatoren countriesWithSeveralForms() {
    return makeValidatoren<BritannienValidator, BulgarienValidator, FrankreichValidator, IrlandValidator,
                           LettlandValidator, LitauenValidator, NiederlandeValidator, SpanienValidator,
                           TschechienValidator>();
}

}  // namespace durvanrules_39_0
