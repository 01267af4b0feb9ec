/*
 * Translates between the conversion kinds and their names through one table. A name's position is
 * its enumerator's number, and both directions convert by a plain cast, so an enumerator added or
 * moved in the header must be added or moved here as well.
 */
#include "runtime/core/formats/konvertierung.h"

#include <array>
#include <stdexcept>

#include "runtime/core/formats/text_checks.h"

namespace durvanrules_39_0 {
namespace {

/// At the position of their code.
constexpr std::array<std::string_view, 12> names = {"RUNDEN",
                                                    "AUFRUNDEN",
                                                    "ABRUNDEN",
                                                    "TRUNCATE",
                                                    "VORZEICHEN_WECHSEL",
                                                    "AUFRUNDEN_UND_VORZEICHEN_WECHSEL",
                                                    "ABRUNDEN_UND_VORZEICHEN_WECHSEL",
                                                    "RUNDEN_UND_VORZEICHEN_WECHSEL",
                                                    "WERTE_ZUORDNUNG",
                                                    "FOLGE_JAHR",
                                                    "KONSTANTE_ZUORDNUNG",
                                                    "NONE"};

}  // namespace

Konvertierungsart stringToKonvertierungsart(std::string_view text) {
    // No name in the table is empty, so without this case an empty text would run through the loop
    // and throw.
    if (text.empty()) {
        return Konvertierungsart::NONE;
    }
    for (std::size_t code = 0; code < names.size(); ++code) {
        // The comparison ignores ASCII case, so "Abrunden" matches position 2 and yields ABRUNDEN.
        if (vergleicheTexte(text, names[code]) == 0) {
            return static_cast<Konvertierungsart>(code);
        }
    }
    throw std::runtime_error("Die Konvertierungsart '" + std::string(text) + "' wird nicht unterstuetzt.");
}

std::string konvertierungsartToString(Konvertierungsart art) {
    const auto code = static_cast<std::size_t>(art);
    // A negative code becomes a huge unsigned number in the cast, so this one bound rejects both
    // ends.
    if (code >= names.size()) {
        throw std::runtime_error("Unbekannte KovnertierungsArt.");
    }
    return std::string(names[code]);
}

}  // namespace durvanrules_39_0
