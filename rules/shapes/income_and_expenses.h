#pragma once

#include "rules/frame/language/rule_definition.h"
#include "rules/shapes/statement.h"

namespace kalvo_77_2017 {

/// The total of the income against `lines`, which are all that go into it.
RuleDefinition incomeLinesMissing(const Statement& form, const Fields& lines);
RuleDefinition incomeTotalDiffers(const Statement& form, const Fields& lines);

/// The total of the expenses against the lines that both statements have and the `furtherLines` of this one.
RuleDefinition expenseLinesMissing(const Statement& form, const Fields& furtherLines);
RuleDefinition expensesTotalDiffers(const Statement& form, const Fields& furtherLines);

/// Commuting costs are taken off vehicle costs that are all empty or 0.
RuleDefinition commutingWithoutVehicleCosts(const Statement& form);

}  // namespace kalvo_77_2017
