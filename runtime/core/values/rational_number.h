#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace durvanrules_39_0 {

/// Thrown when the integer value of an invalid number is asked for.
class DivisionByZero : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class RoundingMode { HalfAwayFromZero = 0, Up = 1, Down = 2 };

/// An exact fraction of two 64-bit integers, or the invalid value.
///
/// A division by zero, and any parse, operation or rounding whose exact result does not fit, gives the invalid value.
/// It spreads through arithmetic, and every comparison with it is false, `!=` included.
///
/// Fractions are reduced only when they must be, so that amounts in cents add and compare as plain integers.
class RationalNumber {
public:
    constexpr RationalNumber() = default;

    template <std::integral Integer>
    constexpr RationalNumber(Integer value) : RationalNumber(fit(value, 1)) {}

    constexpr RationalNumber(std::int64_t zaehler, std::int64_t nenner) : RationalNumber(fit(zaehler, nenner)) {}

    /// Reads a decimal text leniently: a '-' anywhere negates, the first '.' or ',' is the decimal separator, and all
    /// else but digits is skipped. A text without digits is 0.
    constexpr explicit RationalNumber(std::string_view text) : RationalNumber(parse(text)) {}

    static constexpr RationalNumber invalid() { return {0, 0}; }

    constexpr bool isInvalid() const { return nenner_ == 0; }

    /// -1, 0 or 1; 0 for the invalid value.
    constexpr int sign() const { return (zaehler_ > 0) - (zaehler_ < 0); }

    constexpr RationalNumber operator-() const { return fit(-Wide{zaehler_}, nenner_); }
    constexpr RationalNumber abs() const { return zaehler_ < 0 ? -*this : *this; }
    constexpr RationalNumber reciprocal() const { return fit(nenner_, zaehler_); }

    friend constexpr RationalNumber operator+(const RationalNumber& a, const RationalNumber& b) {
        return sum(a, b.zaehler_, b.nenner_);
    }
    friend constexpr RationalNumber operator-(const RationalNumber& a, const RationalNumber& b) {
        return sum(a, -Wide{b.zaehler_}, b.nenner_);
    }
    friend constexpr RationalNumber operator*(const RationalNumber& a, const RationalNumber& b) {
        return fit(Wide{a.zaehler_} * b.zaehler_, Wide{a.nenner_} * b.nenner_);
    }
    friend constexpr RationalNumber operator/(const RationalNumber& a, const RationalNumber& b) {
        return fit(Wide{a.zaehler_} * b.nenner_, Wide{a.nenner_} * b.zaehler_);
    }

    constexpr RationalNumber& operator+=(const RationalNumber& other) { return *this = *this + other; }
    constexpr RationalNumber& operator-=(const RationalNumber& other) { return *this = *this - other; }
    constexpr RationalNumber& operator*=(const RationalNumber& other) { return *this = *this * other; }
    constexpr RationalNumber& operator/=(const RationalNumber& other) { return *this = *this / other; }

    friend constexpr std::partial_ordering operator<=>(const RationalNumber& a, const RationalNumber& b) {
        if (a.isInvalid() || b.isInvalid()) {
            return std::partial_ordering::unordered;
        }
        return Wide{a.zaehler_} * b.nenner_ <=> Wide{b.zaehler_} * a.nenner_;
    }
    friend constexpr bool operator==(const RationalNumber& a, const RationalNumber& b) { return std::is_eq(a <=> b); }
    friend constexpr bool operator!=(const RationalNumber& a, const RationalNumber& b) { return a < b || a > b; }

    /// The value rounded to so many decimal places. Throws std::runtime_error for a negative number of places.
    RationalNumber runde(int kommastellen, RoundingMode mode) const;

    /// The rounded value with exactly so many places after a decimal comma, or "Ungueltiger Wert".
    /// Throws std::runtime_error for a negative number of places.
    std::string toString(int kommastellen, RoundingMode mode) const;

    /// The reduced fraction, as "25/2" or "3", or "Ungueltiger Wert".
    std::string toFractionString() const;

    /// The value truncated toward zero. Throws DivisionByZero for the invalid value.
    std::int64_t toInteger() const;

private:
    __extension__ using Wide = __int128;

    static constexpr bool fits(Wide value) { return value == static_cast<std::int64_t>(value); }

    /// Divides both by their greatest common divisor. The denominator must be positive.
    static constexpr void reduce(Wide& zaehler, Wide& nenner) {
        Wide divisor = nenner;
        for (Wide rest = zaehler < 0 ? -zaehler : zaehler; rest != 0;) {
            divisor = std::exchange(rest, divisor % rest);
        }
        zaehler /= divisor;
        nenner /= divisor;
    }

    /// The fraction, or the invalid value when its denominator is 0 or it does not fit even when reduced.
    static constexpr RationalNumber fit(Wide zaehler, Wide nenner) {
        if (nenner < 0) {
            zaehler = -zaehler;
            nenner = -nenner;
        }
        if (nenner != 0 && !(fits(zaehler) && fits(nenner))) [[unlikely]] {
            reduce(zaehler, nenner);
        }
        const bool valid = nenner != 0 && fits(zaehler) && fits(nenner);
        RationalNumber result;
        result.zaehler_ = valid ? static_cast<std::int64_t>(zaehler) : 0;
        result.nenner_ = valid ? static_cast<std::int64_t>(nenner) : 0;
        return result;
    }

    static constexpr RationalNumber sum(const RationalNumber& a, Wide zaehler, std::int64_t nenner) {
        if (a.nenner_ == nenner) {
            return fit(a.zaehler_ + zaehler, nenner);
        }
        return fit(Wide{a.zaehler_} * nenner + zaehler * a.nenner_, Wide{a.nenner_} * nenner);
    }

    static constexpr RationalNumber parse(std::string_view text) {
        constexpr Wide limit = Wide{1} << 120;
        Wide zaehler = 0;
        Wide nenner = 1;
        bool negative = false;
        bool inFraction = false;
        for (const char c : text) {
            if (c < '0' || c > '9') {
                negative = negative || c == '-';
                inFraction = inFraction || c == '.' || c == ',';
            } else if (zaehler < limit && nenner < limit) {
                zaehler = zaehler * 10 + (c - '0');
                nenner *= inFraction ? 10 : 1;
            } else if (!inFraction || c != '0') {
                return invalid();
            }
        }
        return fit(negative ? -zaehler : zaehler, nenner);
    }

    std::int64_t zaehler_ = 0;
    std::int64_t nenner_ = 1;  ///< Positive; 0, with a numerator of 0, in the invalid value.
};

}  // namespace durvanrules_39_0
