#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace durvanrules_39_0 {

/// What happens to a value on its way into another field.
enum class Konvertierungsart {
    RUNDEN = 0,     ///< To a whole number, half away from zero.
    AUFRUNDEN = 1,  ///< Toward plus infinity.
    ABRUNDEN = 2,   ///< Toward minus infinity.
    TRUNCATE = 3,   ///< Cut to the target's maximum length.
    VORZEICHEN_WECHSEL = 4,
    AUFRUNDEN_UND_VORZEICHEN_WECHSEL = 5,
    ABRUNDEN_UND_VORZEICHEN_WECHSEL = 6,
    RUNDEN_UND_VORZEICHEN_WECHSEL = 7,
    WERTE_ZUORDNUNG = 8,  ///< Mapped through the source field's value table.
    FOLGE_JAHR = 9,
    KONSTANTE_ZUORDNUNG = 10,
    NONE = 11,
};

/// Reads an enumerator's name in any case; the empty text is `NONE`. Throws std::runtime_error for other texts.
Konvertierungsart stringToKonvertierungsart(std::string_view text);

/// Throws std::runtime_error for a code that is no enumerator.
std::string konvertierungsartToString(Konvertierungsart art);

/// The order given to a value transformation.
class KonvertierungsInformation {
public:
    explicit KonvertierungsInformation(Konvertierungsart art, std::string konstanterWert = {},
                                       bool nullWennNegativ = false)
        : art_(art), konstanterWert_(std::move(konstanterWert)), nullWennNegativ_(nullWennNegativ) {}

    Konvertierungsart getKonvertierungsart() const { return art_; }
    /// The result of `KONSTANTE_ZUORDNUNG`.
    const std::string& getKonstanterWert() const { return konstanterWert_; }
    /// Whether a negative result becomes 0.
    bool isNullWennNegativ() const { return nullWennNegativ_; }

private:
    Konvertierungsart art_;
    std::string konstanterWert_;
    bool nullWennNegativ_;
};

}  // namespace durvanrules_39_0
