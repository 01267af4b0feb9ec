/*
 * Turns the text of a date range into two dates with years. The text is cut into halves, the
 * halves are compared to decide whether the range crosses a new year, and each is then normalised
 * with the year found for it. The halves are views into the range text and last only as long as it
 * does.
 */
#include "runtime/core/formats/datums_bereich.h"

namespace durvanrules_39_0 {
namespace {

DatumsText normalisiert(std::string_view wert, std::string_view muster, bool tagMonatMitPunkt, int jahr) {
    DatumsText datum{std::string(wert), std::string(muster)};
    normalisiere(datum, muster, tagMonatMitPunkt, jahr);
    return datum;
}

}  // namespace

BereichsHaelften teileBereich(std::string_view text, std::string_view trenner) {
    // With an empty separator, 16 characters are cut after 8; an odd length leaves the extra
    // character in the second half.
    const std::size_t schnitt = trenner.empty() ? text.size() / 2 : text.find(trenner);
    if (schnitt == std::string_view::npos) {
        return {text, text};
    }
    return {text.substr(0, schnitt), text.substr(schnitt + trenner.size())};
}

std::pair<int, int> ergaenzeBereichsJahre(std::string_view muster, const BereichsHaelften& haelften, JahresModus modus,
                                          int jahr, bool tagMonatMitPunkt) {
    // 2000 is a leap year, so 29 February can be parsed before the real year is known.
    const auto imSchaltjahr = [&](std::string_view haelfte) {
        return parseDatumOhnePruefung(normalisiert(haelfte, muster, tagMonatMitPunkt, 2000));
    };
    // The mode is tested first, so with GleichesJahr the halves are not parsed and cannot throw
    // here.
    if (modus == JahresModus::GleichesJahr || imSchaltjahr(haelften.first) <= imSchaltjahr(haelften.second)) {
        return {jahr, jahr};
    }
    // The start lies after the end, as in 24 December to 6 January. For the year 2024 this gives
    // 2023 and 2024 with AnfangImVorjahr, otherwise 2024 and 2025.
    return modus == JahresModus::AnfangImVorjahr ? std::pair(jahr - 1, jahr) : std::pair(jahr, jahr + 1);
}

std::pair<DatumsText, DatumsText> bildeBereichsTexte(std::string_view wert, std::string_view trenner,
                                                     std::string_view muster, bool tagMonatMitPunkt, JahresModus modus,
                                                     int jahr) {
    const BereichsHaelften haelften = teileBereich(wert, trenner);
    const auto [anfangsJahr, endJahr] = ergaenzeBereichsJahre(muster, haelften, modus, jahr, tagMonatMitPunkt);
    return {normalisiert(haelften.first, muster, tagMonatMitPunkt, anfangsJahr),
            normalisiert(haelften.second, muster, tagMonatMitPunkt, endJahr)};
}

}  // namespace durvanrules_39_0
