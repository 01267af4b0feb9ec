/*
 * Checks that the closing value of an asset, or of a whole class, follows from its other amounts.
 * `eachAsset` and `classTotals` first reduce a table to a `BookValue`, and the three closing-value
 * conditions then work on either one, or on a collective item that is stored in that form already.
 * Gaps are dropped before any condition sees the fields.
 */
#include "rules/shapes/assets.h"

#include "rules/frame/language/number.h"
#include "rules/shapes/totals.h"

namespace kalvo_77_2017 {
namespace {

// `cell` selects the row field or the total of every column, so both views share one mapping.
// Testing `rows` is enough for either, because a column of the register has both fields or
// neither.
BookValue bookValue(const AssetClass& assets, Field Column::*cell) {
    // Current assets have no opening value; they start from their cost.
    const Column& opening = assets.openingValue.rows ? assets.openingValue : assets.cost;
    return {.openingValue = opening.*cell,
            .additions = assets.additions.*cell,
            .specialDepreciation = assets.specialDepreciation.*cell,
            .depreciation = assets.depreciation.*cell,
            .disposals = assets.disposals.*cell,
            .closingValue = assets.closingValue.*cell};
}

// The split into increases and decreases sets the sign in `closingValueDiffers`; a new kind of
// movement belongs in exactly one of the two.
Fields increases(const BookValue& value) {
    return withoutGaps({value.openingValue, value.additions});
}

Fields decreases(const BookValue& value) {
    return withoutGaps({value.specialDepreciation, value.depreciation, value.disposals});
}

Fields inputs(const BookValue& value) {
    return {increases(value), decreases(value)};
}

}  // namespace

// Column totals are left out, as they belong to no single row.
Condition designationMissing(const AssetClass& assets) {
    return designationMissing(assets.designation,
                              withoutGaps({assets.cost.rows, assets.openingValue.rows, assets.additions.rows,
                                           assets.specialDepreciation.rows, assets.depreciation.rows,
                                           assets.disposals.rows, assets.closingValue.rows, assets.acquisitionDate}));
}

BookValue eachAsset(const AssetClass& assets) {
    return bookValue(assets, &Column::rows);
}

BookValue classTotals(const AssetClass& assets) {
    return bookValue(assets, &Column::total);
}

Condition closingValueMissing(const BookValue& value) {
    return totalMissing(value.closingValue, inputs(value));
}

Condition closingValueUnexplained(const BookValue& value) {
    return partsMissing(value.closingValue, inputs(value));
}

Condition closingValueDiffers(const BookValue& value) {
    // With opening value 1000, additions 200, depreciation 300 and disposals 100, the closing
    // value has to be 1200 - 400 = 800.
    return resultDiffers(value.closingValue, inputs(value), sum(increases(value)) - sum(decreases(value)));
}

}  // namespace kalvo_77_2017
