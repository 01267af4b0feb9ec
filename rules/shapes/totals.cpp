/*
 * Combines tests for filled fields with sums, so that amounts are compared only when both sides
 * are given.
 */
#include "rules/shapes/totals.h"

namespace kalvo_77_2017 {

Condition totalMissing(Field total, const Fields& parts) {
    return anyFilled(parts) && noneFilled(total);
}

Condition partsMissing(Field total, const Fields& parts) {
    return allFilled(total) && noneFilled(parts);
}

Condition partsOfNonZeroMissing(Field total, const Fields& parts) {
    return allFilled(total) && number(total) != 0_n && noneFilled(parts);
}

// A total of 100 against parts of 60 and 30 differs from their 90.
Condition totalDiffers(Field total, const Fields& parts) {
    return resultDiffers(total, parts, sum(parts));
}

Condition resultDiffers(Field result, const Fields& inputs, const Number& computed) {
    return allFilled(result) && anyFilled(inputs) && number(result) != computed;
}

// Limits add up: 9 exceeds limits of 4 and 3.
Condition exceeds(Field amount, const Fields& limits) {
    return allFilled(amount) && anyFilled(limits) && number(amount) > sum(limits);
}

}  // namespace kalvo_77_2017
