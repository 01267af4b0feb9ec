/*
 * Folds a set of numbers into its largest or smallest with the matching combiner, and supplies the
 * one combiner answer that depends on the field.
 */
#include "runtime/core/rules/combiners.h"

#include <utility>

#include "runtime/core/rules/field_reader.h"

namespace durvanrules_39_0 {
namespace {

ZUBRationalNumber combineAll(const std::set<ZUBRationalNumber>& numbers,
                             const BedingungsOperatorHelper::Combiner& combiner) {
    ZUBRationalNumber result;
    bool first = true;
    for (const ZUBRationalNumber& number : numbers) {
        // The flag is true for the first number only. Without it the initial 0 would take part,
        // and the maximum of {-3, -1} would be 0.
        result = combiner.combine(result, number, std::exchange(first, false));
    }
    return result;
}

}  // namespace

// A missing summand lowers a sum only if it is negative.
bool BedingungsOperatorHelper::SummeCombiner::missingCanLower(const FieldRecord& field) const {
    return mayBeNegative(field);
}

ZUBRationalNumber maxWert(const std::set<ZUBRationalNumber>& numbers) {
    return combineAll(numbers, BedingungsOperatorHelper::MaxWertCombiner());
}

ZUBRationalNumber minWert(const std::set<ZUBRationalNumber>& numbers) {
    return combineAll(numbers, BedingungsOperatorHelper::MinWertCombiner());
}

}  // namespace durvanrules_39_0
