#pragma once

#include "rules/frame/language/rule_definition.h"
#include "rules/se_er/er_fields.h"

namespace kalvo_77_2017 {

/// A row of the item's table gives an amount, but no designation.
RuleDefinition designationMissing(const er::BalanceItem& item, const er::Side& side);

/// A row of the item's table gives an amount in the column, but the column has no total.
RuleDefinition totalMissing(const er::BalanceItem& item, const er::SideColumn& column);

/// The total of the column of the item's table is not the sum of the amounts given in its rows.
RuleDefinition totalDiffers(const er::BalanceItem& item, const er::SideColumn& column);

}  // namespace kalvo_77_2017
