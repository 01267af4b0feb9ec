#pragma once

#include <string_view>

#include "runtime/core/values/tri_state.h"
#include "runtime/core/values/zub_rational_number.h"
#include "runtime/core/values/zub_string.h"

/// The three-valued comparisons of rules. An operand that is invalid or missing makes a comparison fail; an operator
/// that does not suit the operands is a fault of the rule and throws std::runtime_error.
namespace durvanrules_39_0 {

class ZUBDate;

enum class Operator {
    Greater = 0,
    NotEqual = 1,
    Less = 2,
    Equal = 3,
    GreaterOrEqual = 4,
    LessOrEqual = 5,
    DiffersByMoreThan10 = 8,
    DiffersByMoreThan5 = 9,
    DiffersByMoreThan2 = 10,
    DiffersByMoreThan1 = 11,
    DoesNotMatch = 12,
};

/// Holds uncertainly when an operand's flags allow the comparison to turn. An empty field takes part as 0.
TriState compareNumbers(Operator op, const ZUBRationalNumber& a, const ZUBRationalNumber& b);

/// Takes the six ordinary operators.
TriState compareDates(Operator op, const ZUBDate& a, const ZUBDate& b);

/// Take Equal and NotEqual; both fail when either text has no length.
TriState compareStrings(Operator op, const ZUBString& a, const ZUBString& b);
TriState compareStringWithText(Operator op, const ZUBString& a, std::string_view text);
TriState compareStringWithText(Operator op, std::string_view text, const ZUBString& b);

/// Whether the whole text matches or, with DoesNotMatch, does not. Fails for a text without length.
TriState matchesPattern(Operator op, const ZUBString& a, std::string_view patternText);

}  // namespace durvanrules_39_0
