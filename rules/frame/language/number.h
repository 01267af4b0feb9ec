#pragma once

#include <cstddef>
#include <memory>

#include "rules/frame/language/condition.h"
#include "rules/frame/language/field.h"

namespace kalvo_77_2017 {

struct NumberTerm;

/// An exact number that a condition computes at each position. An empty field counts as 0. A field with a formal
/// error, or outside a partial check, makes the number undefined, and no comparison holds for an undefined number.
/// Immutable and cheap to copy.
struct Number {
    std::shared_ptr<const NumberTerm> term;
};

/// A constant, read from its digits and never through a double: `0.07_n`.
Number operator""_n(const char* digits);

Number number(Field field);
Number sum(const Fields& fields);

Number sum(const FieldsPart auto& first, const FieldsPart auto& second, const FieldsPart auto&... more) {
    return sum(Fields(first, second, more...));
}

/// The number in the first characters of a text field; 0 if it has fewer or they are not all digits.
Number leadingDigits(Field text, std::size_t count);

Number year(Field date);
Number month(Field date);
Number day(Field date);

Number assessmentYear();
/// The number of partners with an annex. Undefined in a partial check.
Number partnerCount();

Number operator+(const Number& left, const Number& right);
Number operator-(const Number& left, const Number& right);
Number operator*(const Number& left, const Number& right);
Number operator/(const Number& left, const Number& right);
/// The number times -1.
Number operator-(const Number& value);

Number larger(const Number& first, const Number& second);
Number smaller(const Number& first, const Number& second);

/// Rounded to cents, toward plus infinity.
Number roundedUp(const Number& value);
/// Rounded to cents, toward minus infinity.
Number roundedDown(const Number& value);

Condition operator==(const Number& left, const Number& right);
Condition operator!=(const Number& left, const Number& right);
Condition operator<(const Number& left, const Number& right);
Condition operator<=(const Number& left, const Number& right);
Condition operator>(const Number& left, const Number& right);
Condition operator>=(const Number& left, const Number& right);

}  // namespace kalvo_77_2017
