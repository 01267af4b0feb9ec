#pragma once

#include "rules/frame/language/condition.h"
#include "rules/shapes/asset_register.h"

namespace kalvo_77_2017 {

/// A row gives something about an asset of the class, but not its designation.
Condition designationMissing(const AssetClass& assets);

/// The book value of the asset in the current row.
BookValue eachAsset(const AssetClass& assets);

/// The book value of the whole class, as its column totals give it.
BookValue classTotals(const AssetClass& assets);

/// The opening value or a movement of the year is given, but no closing value.
Condition closingValueMissing(const BookValue& value);

/// The closing value is given, but neither the opening value nor any movement of the year.
Condition closingValueUnexplained(const BookValue& value);

/// The closing value and one of the other amounts are given, and the closing value is not
/// opening value + additions - special depreciation - depreciation - disposals.
Condition closingValueDiffers(const BookValue& value);

}  // namespace kalvo_77_2017
