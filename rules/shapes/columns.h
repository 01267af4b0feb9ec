#pragma once

#include <initializer_list>

#include "rules/frame/language/condition.h"
#include "rules/frame/language/field.h"

namespace kalvo_77_2017 {

/// An amount column of a table of assets: the field that each row has, and the total below the rows. Both are gaps
/// where a table lacks the column.
struct Column {
    Field rows{};
    Field total{};
};

/// A row gives an amount in the column, but the column has no total.
Condition totalMissing(const Column& column);

/// The column has a total and an amount in some row, and the total is not the sum of the rows.
Condition totalDiffers(const Column& column);

/// A row gives one of its other fields, but does not say which asset it is about.
Condition designationMissing(Field designation, const Fields& otherFields);

/// The fields of the list that the form has.
Fields withoutGaps(std::initializer_list<Field> fields);

}  // namespace kalvo_77_2017
