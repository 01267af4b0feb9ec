/*
 * Converts numbers between fields that may differ in decimal separator and decimal places, and
 * adds up values of one field. `transform` brings the value to a decimal comma, calculates with
 * `RationalNumber` if the conversion asks for it, replaces negatives by zero if told to, fills up
 * the places and puts in the target's separator. `summiere` uses the same way in and out, but does
 * not fill up.
 */
#include "runtime/fieldtypes/transform/zahl_transformation.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/core/text/strings.h"
#include "runtime/core/values/rational_number.h"

// All the work is done with a decimal comma; a field's own separator is put in last.

namespace durvanrules_39_0 {
namespace {

using Art = Konvertierungsart;

constexpr int placesOfASum = 4;

/// 0 for a field that holds no numbers.
int placesOf(const IMetaFeld& feld, MetaKey<int> key) {
    const int* places = feld.find(key);
    return places != nullptr ? *places : 0;
}

std::string fromField(const std::string& value, const IMetaFeld& feld) {
    return replaceChar(value, feld.get(IMetaFeld::KEY_DezimalTrenner), ',');
}

std::string toField(const std::string& text, const IMetaFeld& feld) {
    return replaceChar(text, ',', feld.get(IMetaFeld::KEY_DezimalTrenner));
}

int placesIn(std::string_view text) {
    const std::size_t separator = text.find_first_of(".,");
    return separator != std::string_view::npos ? static_cast<int>(text.size() - separator - 1) : 0;
}

std::string ergaenzeNachkommastellen(std::string text, int places) {
    if (places > 0 && text.find_first_of(".,") == std::string::npos) {
        text += ',';
    }
    // With two places, 12 has just become 12, with a trailing comma and gets two zeros, while 12,5
    // gets one. A text that has more places already is not cut.
    return text.append(std::max(places - placesIn(text), 0), '0');
}

/// Rounds to `maxPlaces`, and leaves out the final zeros beyond `minPlaces`.
std::string write(const RationalNumber& number, int minPlaces, int maxPlaces) {
    if (number.isInvalid()) {
        throw std::runtime_error("Die Zahl ist zu gross.");
    }
    std::string text = number.toString(maxPlaces, RoundingMode::HalfAwayFromZero);
    // 12,5000 becomes 12,50 for a minimum of 2 and 12,5 for 0. The test of the places protects the
    // zeros of a whole number such as 100.
    while (placesIn(text) > minPlaces && text.ends_with('0')) {
        text.pop_back();
    }
    // With a minimum of 0, 12,00 has shrunk to its digits and a bare comma, which goes here.
    return text.ends_with(',') ? std::string(withoutLast(text)) : text;
}

RationalNumber apply(Art art, const RationalNumber& number) {
    switch (art) {
        case Art::RUNDEN:
            return number.runde(0, RoundingMode::HalfAwayFromZero);
        case Art::AUFRUNDEN:
            return number.runde(0, RoundingMode::Up);
        case Art::ABRUNDEN:
            return number.runde(0, RoundingMode::Down);
        case Art::RUNDEN_UND_VORZEICHEN_WECHSEL:
            // The sign is turned after rounding: 2,5 becomes 3 and then -3.
            return -apply(Art::RUNDEN, number);
        case Art::AUFRUNDEN_UND_VORZEICHEN_WECHSEL:
            return -apply(Art::AUFRUNDEN, number);
        case Art::ABRUNDEN_UND_VORZEICHEN_WECHSEL:
            return -apply(Art::ABRUNDEN, number);
        case Art::VORZEICHEN_WECHSEL:
            return -number;
        // `NONE` would end up here too, but `transform` does not call this function for it.
        default:
            throw std::runtime_error("Konvertierungsart '" + std::to_string(static_cast<int>(art)) +
                                     "' fuer Quellfelder vom Typ Zahl und GeldBetrag nicht erlaubt.");
    }
}

}  // namespace

WertTransformationZahl::WertTransformationZahl()
    : WertTransformation({Art::NONE, Art::ABRUNDEN, Art::ABRUNDEN_UND_VORZEICHEN_WECHSEL, Art::AUFRUNDEN,
                          Art::AUFRUNDEN_UND_VORZEICHEN_WECHSEL, Art::RUNDEN, Art::RUNDEN_UND_VORZEICHEN_WECHSEL,
                          Art::VORZEICHEN_WECHSEL}) {}

std::string WertTransformationZahl::transform(const std::string& value, const KonvertierungsInformation& information,
                                              const IMetaFeld& quellFeld, const IMetaFeld& zielFeld) const {
    const Art art = information.getKonvertierungsart();
    const int places = placesOf(zielFeld, IMetaFeld::KEY_Nachkommastellen);
    // A fixed number of places is also the limit for rounding; only without one does the target's
    // maximum count. If both are 0, even a mere change of sign rounds to a whole number: 2,5
    // becomes -3.
    const int maxPlaces = places > 0 ? places : placesOf(zielFeld, IMetaFeld::KEY_MaxNachkommastellen);

    std::string text = fromField(value, quellFeld);
    // With `NONE` the text is never read as a number, so surplus places are not rounded away.
    if (art != Art::NONE) {
        text = write(apply(art, RationalNumber(text)), places, maxPlaces);
    }
    // Looks at the converted number, so a change of sign counts: 5 becomes -5 and then 0, while -5
    // becomes 5 and stays. It comes before the filling up, so that the zero gets its places too,
    // as in 0,00.
    if (information.isNullWennNegativ() && text.find('-') != std::string::npos) {
        text = "0";
    }
    return toField(ergaenzeNachkommastellen(text, places), zielFeld);
}

std::string summiere(const std::vector<std::string>& values, const IMetaFeld& feld) {
    RationalNumber sum;
    for (const std::string& value : values) {
        sum += RationalNumber(fromField(value, feld));
    }
    // Rounding happens once, on the finished sum, so the rounding errors of single values do not
    // add up. Final zeros stay only up to the field's own number of places.
    return toField(write(sum, placesOf(feld, IMetaFeld::KEY_Nachkommastellen), placesOfASum), feld);
}

}  // namespace durvanrules_39_0
