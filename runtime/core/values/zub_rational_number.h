#pragma once

#include <compare>
#include <cstdint>
#include <string_view>

#include "runtime/core/values/rational_number.h"
#include "runtime/core/values/zub_string.h"

namespace durvanrules_39_0 {

/// A number as a rule sees it: an exact value, and flags that tell how far it can be trusted.
///
/// `undefined` says that it stems from a field that is not applicable. `mayBeLarger` and `mayBeSmaller` say that an
/// empty field was counted as 0, so that the true value may lie on that side. Arithmetic carries the flags along, and
/// gives INVALID when an operand or the result is invalid. The comparison operators look at the values alone; rules
/// use `compareNumbers`.
class ZUBRationalNumber {
public:
    static const ZUBRationalNumber EMPTY;
    static const ZUBRationalNumber UNDEFINED;
    static const ZUBRationalNumber INVALID;

    constexpr ZUBRationalNumber() = default;

    constexpr explicit ZUBRationalNumber(const RationalNumber& value, bool undefined = false, bool mayBeLarger = false,
                                         bool mayBeSmaller = false)
        : value_(value), undefined_(undefined), mayBeLarger_(mayBeLarger), mayBeSmaller_(mayBeSmaller) {}

    constexpr explicit ZUBRationalNumber(std::int64_t value) : value_(value) {}
    constexpr explicit ZUBRationalNumber(std::string_view decimalText) : value_(decimalText) {}

    /// The number in a field. `mayBeNegative` is false for a field whose number format allows no minus sign.
    constexpr ZUBRationalNumber(const ZUBString& field, bool mayBeNegative)
        : ZUBRationalNumber(RationalNumber(field.text()), field.isUndefined(), field.isEmpty(),
                            field.isEmpty() && mayBeNegative) {}

    constexpr const RationalNumber& value() const { return value_; }
    constexpr bool isInvalid() const { return value_.isInvalid(); }
    constexpr bool isUndefined() const { return undefined_; }
    constexpr bool mayBeLarger() const { return mayBeLarger_; }
    constexpr bool mayBeSmaller() const { return mayBeSmaller_; }

    /// The value truncated toward zero. Throws DivisionByZero for an invalid number.
    std::int64_t toInteger() const { return value_.toInteger(); }

    constexpr bool operator==(const ZUBRationalNumber& other) const { return value_ == other.value_; }
    constexpr bool operator!=(const ZUBRationalNumber& other) const { return value_ != other.value_; }
    constexpr std::partial_ordering operator<=>(const ZUBRationalNumber& other) const {
        return value_ <=> other.value_;
    }

private:
    RationalNumber value_;
    bool undefined_ = false;
    bool mayBeLarger_ = false;
    bool mayBeSmaller_ = false;
};

inline constexpr ZUBRationalNumber ZUBRationalNumber::EMPTY{RationalNumber{}, false, true, true};
inline constexpr ZUBRationalNumber ZUBRationalNumber::UNDEFINED{RationalNumber{}, true, false, false};
inline constexpr ZUBRationalNumber ZUBRationalNumber::INVALID{RationalNumber::invalid()};

ZUBRationalNumber operator+(const ZUBRationalNumber& a, const ZUBRationalNumber& b);
ZUBRationalNumber operator-(const ZUBRationalNumber& a, const ZUBRationalNumber& b);
ZUBRationalNumber operator*(const ZUBRationalNumber& a, const ZUBRationalNumber& b);
ZUBRationalNumber operator/(const ZUBRationalNumber& a, const ZUBRationalNumber& b);

ZUBRationalNumber abs(const ZUBRationalNumber& number);

/// The larger and the smaller of two numbers; `b` when they are equal.
ZUBRationalNumber larger(const ZUBRationalNumber& a, const ZUBRationalNumber& b);
ZUBRationalNumber smaller(const ZUBRationalNumber& a, const ZUBRationalNumber& b);

/// Rounding half away from zero, up and down. Throws std::runtime_error for a negative number of places.
ZUBRationalNumber runden(const ZUBRationalNumber& number, int places);
ZUBRationalNumber aufrunden(const ZUBRationalNumber& number, int places);
ZUBRationalNumber abrunden(const ZUBRationalNumber& number, int places);

}  // namespace durvanrules_39_0
