#pragma once

#include "rules/frame/language/condition.h"
#include "rules/frame/language/number.h"

namespace kalvo_77_2017 {

/// One of the parts is given, but not their total.
Condition totalMissing(Field total, const Fields& parts);

/// The total is given, but none of its parts.
Condition partsMissing(Field total, const Fields& parts);

/// A total other than 0 is given, but none of its parts.
Condition partsOfNonZeroMissing(Field total, const Fields& parts);

/// The total and one of its parts are given, and the total is not the sum of the parts.
Condition totalDiffers(Field total, const Fields& parts);

/// The result and one of its inputs are given, and the result is not the number computed from them.
Condition resultDiffers(Field result, const Fields& inputs, const Number& computed);

/// The amount and one of the limits are given, and the amount is above the sum of the limits.
Condition exceeds(Field amount, const Fields& limits);

}  // namespace kalvo_77_2017
