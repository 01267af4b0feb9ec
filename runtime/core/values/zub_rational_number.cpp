/*
 * Calculates with rule numbers by pairing exact arithmetic on the values with separate logic for
 * the flags. Each operation works out in which directions its result could move if an uncertain
 * operand moved, judging by the signs and flags of the operands. Values and flags then meet in one
 * helper, which replaces an invalid value by INVALID and thereby drops its flags. Division reuses
 * the flag logic of multiplication through a reciprocal.
 */
#include "runtime/core/values/zub_rational_number.h"

namespace durvanrules_39_0 {
namespace {

using Number = ZUBRationalNumber;

Number result(const RationalNumber& value, bool undefined, bool mayBeLarger, bool mayBeSmaller) {
    return value.isInvalid() ? Number::INVALID : Number(value, undefined, mayBeLarger, mayBeSmaller);
}

bool eitherUndefined(const Number& a, const Number& b) {
    return a.isUndefined() || b.isUndefined();
}

bool isPositive(const Number& number) {
    return number.value().sign() > 0;
}

bool isNegative(const Number& number) {
    return number.value().sign() < 0;
}

/// Whether the uncertainty of `x` can raise its product with `y`.
bool canRaise(const Number& x, const Number& y) {
    return (x.mayBeLarger() && (isPositive(y) || y.mayBeLarger())) ||
           (x.mayBeSmaller() && (isNegative(y) || y.mayBeSmaller()));
}

/// Whether the uncertainty of `x` can lower its product with `y`.
bool canLower(const Number& x, const Number& y) {
    return (x.mayBeSmaller() && (isPositive(y) || y.mayBeLarger())) ||
           (x.mayBeLarger() && (isNegative(y) || y.mayBeSmaller()));
}

/// `value` with the flags of the product of `a` and `b`.
Number product(const RationalNumber& value, const Number& a, const Number& b) {
    return result(value, eitherUndefined(a, b), canRaise(a, b) || canRaise(b, a), canLower(a, b) || canLower(b, a));
}

Number rounded(const Number& number, int places, RoundingMode mode) {
    // Returns before the places are checked, so an invalid number gives INVALID even with negative
    // places.
    if (number.isInvalid()) {
        return Number::INVALID;
    }
    return result(number.value().runde(places, mode), number.isUndefined(), number.mayBeLarger(),
                  number.mayBeSmaller());
}

}  // namespace

Number operator+(const Number& a, const Number& b) {
    return result(a.value() + b.value(), eitherUndefined(a, b), a.mayBeLarger() || b.mayBeLarger(),
                  a.mayBeSmaller() || b.mayBeSmaller());
}

Number operator-(const Number& a, const Number& b) {
    // The flags of `b` swap sides: 10 minus an empty 0 that may be larger can only be smaller than
    // 10.
    return result(a.value() - b.value(), eitherUndefined(a, b), a.mayBeLarger() || b.mayBeSmaller(),
                  a.mayBeSmaller() || b.mayBeLarger());
}

Number operator*(const Number& a, const Number& b) {
    return product(a.value() * b.value(), a, b);
}

Number operator/(const Number& a, const Number& b) {
    // Serves for its sign and flags only; the quotient is computed directly. A divisor 2 that may
    // be smaller could be 1, which raises the reciprocal, or -4, which lowers it, so both flags
    // are set.
    const Number reciprocal(b.value().reciprocal(), b.isUndefined(),
                            b.mayBeSmaller() || (isNegative(b) && b.mayBeLarger()),
                            b.mayBeLarger() || (isPositive(b) && b.mayBeSmaller()));
    return product(a.value() / b.value(), a, reciprocal);
}

Number abs(const Number& number) {
    // Moving either way can enlarge the magnitude, but only a move toward 0 can shrink it: -5 that
    // may be larger could be -3 or 9.
    return result(number.value().abs(), number.isUndefined(), number.mayBeLarger() || number.mayBeSmaller(),
                  (isPositive(number) && number.mayBeSmaller()) || (isNegative(number) && number.mayBeLarger()));
}

Number larger(const Number& a, const Number& b) {
    // An invalid operand is always chosen: `a` by the first test, `b` because comparing with it is
    // false.
    const Number& chosen = a.isInvalid() || a > b ? a : b;
    // The operand not chosen can overtake and raise the result, but it cannot lower it. For 5 and
    // an empty 0 that may be larger, the result is 5 and may be larger, not smaller.
    return result(chosen.value(), eitherUndefined(a, b), a.mayBeLarger() || b.mayBeLarger(), chosen.mayBeSmaller());
}

Number smaller(const Number& a, const Number& b) {
    const Number& chosen = a.isInvalid() || a < b ? a : b;
    // Mirrors larger(): either operand can pull the minimum down, and only the chosen one's flag
    // lets it rise.
    return result(chosen.value(), eitherUndefined(a, b), chosen.mayBeLarger(), a.mayBeSmaller() || b.mayBeSmaller());
}

Number runden(const Number& number, int places) {
    return rounded(number, places, RoundingMode::HalfAwayFromZero);
}

// Up means toward the larger number, so -1.25 with one place gives -1.2.
Number aufrunden(const Number& number, int places) {
    return rounded(number, places, RoundingMode::Up);
}

Number abrunden(const Number& number, int places) {
    return rounded(number, places, RoundingMode::Down);
}

}  // namespace durvanrules_39_0
