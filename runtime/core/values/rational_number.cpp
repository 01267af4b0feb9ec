/*
 * Rounds exact fractions and turns them into text or integers without floating point. Rounding
 * produces a new fraction by long division in 128 bits, and the decimal text is then written from
 * that rounded fraction, so both share the same rounding rules. The invalid value passes through
 * rounding, becomes a fixed text in output, and throws only when an integer is wanted.
 */
#include "runtime/core/values/rational_number.h"

namespace durvanrules_39_0 {
namespace {

constexpr const char* invalidText = "Ungueltiger Wert";

void requirePlaces(int kommastellen, const std::string& method) {
    if (kommastellen < 0) {
        throw std::runtime_error("Fehlerhafter Aufruf: die Methode RationalNumber::" + method +
                                 " darf nicht mit einem negativen Wert fuer 'kommastellen' aufgerufen werden.");
    }
}

}  // namespace

RationalNumber RationalNumber::runde(int kommastellen, RoundingMode mode) const {
    requirePlaces(kommastellen, "runde");
    if (isInvalid()) {
        return *this;
    }

    // Long division, which can stop as soon as nothing remains.
    constexpr Wide limit = Wide{1} << 120;
    const bool negative = zaehler_ < 0;
    // Widened before negating, because the smallest 64-bit integer has no positive counterpart.
    const Wide magnitude = negative ? -Wide{zaehler_} : zaehler_;
    Wide quotient = magnitude / nenner_;
    Wide rest = magnitude % nenner_;
    Wide scale = 1;
    for (int place = 0; place < kommastellen && rest != 0; ++place) {
        // Below 2^120 the next multiplication by 10 still fits into 128 bits.
        if (quotient >= limit || scale >= limit) {
            return invalid();
        }
        quotient = quotient * 10 + rest * 10 / nenner_;
        rest = rest * 10 % nenner_;
        scale *= 10;
    }

    const bool directed = mode == RoundingMode::Up || mode == RoundingMode::Down;
    // Up and Down follow the number line, not the magnitude. For -1.25 and one place, the quotient
    // is 12 and a rest remains: Down gives -1.3 and Up gives -1.2. Half rounding also gives -1.3,
    // as twice the rest equals the denominator.
    const bool awayFromZero = directed ? rest != 0 && negative == (mode == RoundingMode::Down) : 2 * rest >= nenner_;
    quotient += awayFromZero ? 1 : 0;
    return fit(negative ? -quotient : quotient, scale);
}

std::string RationalNumber::toString(int kommastellen, RoundingMode mode) const {
    requirePlaces(kommastellen, "toString");
    const RationalNumber rounded = runde(kommastellen, mode);
    if (rounded.isInvalid()) {
        return invalidText;
    }

    // The sign comes from the rounded value, so -0.004 with two places gives "0,00" without a
    // minus.
    const bool negative = rounded.zaehler_ < 0;
    const Wide magnitude = negative ? -Wide{rounded.zaehler_} : rounded.zaehler_;
    std::string text = negative ? "-" : "";
    text += std::to_string(static_cast<std::uint64_t>(magnitude / rounded.nenner_));
    text += kommastellen > 0 ? "," : "";
    Wide rest = magnitude % rounded.nenner_;
    for (int place = 0; place < kommastellen; ++place) {
        // The rest is smaller than the denominator, so this is a single digit from 0 to 9.
        text += static_cast<char>('0' + rest * 10 / rounded.nenner_);
        rest = rest * 10 % rounded.nenner_;
    }
    return text;
}

std::string RationalNumber::toFractionString() const {
    if (isInvalid()) {
        return invalidText;
    }
    Wide zaehler = zaehler_;
    Wide nenner = nenner_;
    if (zaehler != 0) {
        reduce(zaehler, nenner);
    }
    const std::string text = std::to_string(static_cast<std::int64_t>(zaehler));
    return nenner == 1 ? text : text + "/" + std::to_string(static_cast<std::int64_t>(nenner));
}

std::int64_t RationalNumber::toInteger() const {
    if (isInvalid()) {
        throw DivisionByZero("In Class RationalNumber. [Zaehler=0, Nenner=0, Gekuerzt=1, WertUngueltig=1]");
    }
    return zaehler_ / nenner_;
}

}  // namespace durvanrules_39_0
