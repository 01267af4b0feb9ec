/*
 * Holds the length check, which counts characters rather than bytes and reports through
 * reportFormal, and a text comparison that needs no locale.
 */
#include "runtime/core/formats/text_checks.h"

#include <algorithm>
#include <string>
#include <utility>

#include "runtime/core/formats/formal_error.h"
#include "runtime/core/formats/format_definition.h"
#include "runtime/core/text/utf8.h"

namespace durvanrules_39_0 {
namespace {

// The signed result puts bytes from 0x80 up below zero whether or not plain char is signed: 0xC3
// becomes -61 and sorts before each ASCII character. Only a to z are folded, so umlauts keep their
// case.
signed char sortKey(char c) {
    return static_cast<signed char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
}

}  // namespace

PruefErgebnis pruefeTextLaenge(const PruefInformation& info, int minLaenge, int maxLaenge) {
    if (minLaenge > 0 && std::cmp_less(utf8Laenge(info.wert), minLaenge)) {
        return reportFormal(IFormaleFehlerConstants::stringZuKurz, FormalText::StringZuKurz, info,
                            {{"<minLength>", std::to_string(minLaenge)}});
    }
    // No text has more characters than bytes, which spares nearly all of them the decoding.
    if (maxLaenge > 0 && std::ssize(info.wert) > maxLaenge && std::cmp_greater(utf8Laenge(info.wert), maxLaenge)) {
        return reportFormal(IFormaleFehlerConstants::stringZuLang, FormalText::StringZuLang, info,
                            {{"<maxLength>", std::to_string(maxLaenge)}});
    }
    return PruefErgebnis::Gueltig;
}

int vergleicheTexte(std::string_view a, std::string_view b) {
    // If one text is the beginning of the other, the shorter one comes first.
    return toVergleich(std::lexicographical_compare_three_way(
        a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return sortKey(x) <=> sortKey(y); }));
}

}  // namespace durvanrules_39_0
