#pragma once

#include "rules/frame/language/rule_definition.h"
#include "rules/shapes/statement.h"

namespace kalvo_77_2017 {

/// The corrected profit is not income less expenses with the corrections between them.
Condition correctedProfitDiffers(const Statement& form);

/// Only one of the two amounts of the partial-income method is given.
RuleDefinition partialIncomeIncomplete(const Statement& form);

/// The reductions among the expenses, against the investment deductions that are added back.
RuleDefinition reductionsWithoutAdditions(const Statement& form);
RuleDefinition reductionsExceedAdditions(const Statement& form);

/// The table of one year's investment deductions: its rows, and its total.
RuleDefinition rowIncomplete(const InvestmentDeductions& table);
RuleDefinition additionExceedsShareOfCosts(const InvestmentDeductions& table);
RuleDefinition reductionExceedsAddition(const InvestmentDeductions& table);
RuleDefinition totalMissing(const InvestmentDeductions& table);
RuleDefinition totalDiffers(const InvestmentDeductions& table);

/// The table of a change of method: its rows, and its total.
RuleDefinition rowIncomplete(const MethodChange& table);
RuleDefinition totalMissing(const MethodChange& table);
RuleDefinition totalDiffers(const MethodChange& table);

}  // namespace kalvo_77_2017
