/*
 * Decides whether a text passes a numeric condition. Both the value and the constant go through
 * the same strict reading, and the comparison is then made on numbers, not on characters.
 */
#include "runtime/fieldtypes/takeover/if_condition.h"

#include "runtime/core/values/pattern.h"
#include "runtime/core/values/rational_number.h"

namespace durvanrules_39_0 {
namespace {

/// `RationalNumber` itself reads any text as some number.
RationalNumber readStrictly(std::string_view text) {
    // Takes a comma or a dot as the decimal separator, with digits on at least one side: "12,",
    // ",5" and "-3.7" pass, "abc" and a lone sign do not.
    static const Pattern decimal("[+-]?([0-9]+([.,][0-9]*)?|[.,][0-9]+)");
    return decimal.matches(text) ? RationalNumber(text) : RationalNumber::invalid();
}

}  // namespace

bool IfCondition::holds(std::string_view value) const {
    const RationalNumber left = readStrictly(value);
    const RationalNumber right = readStrictly(constant);
    switch (comparison) {
        case Comparison::Greater:
            return left > right;
        case Comparison::AtLeast:
            return left >= right;
        case Comparison::Less:
            return left < right;
        case Comparison::AtMost:
            return left <= right;
        case Comparison::Equal:
            return left == right;
        case Comparison::Unequal:
            return left != right;
        // `None` ends here and lets any value through, numeric or not.
        default:
            return true;
    }
}

}  // namespace durvanrules_39_0
