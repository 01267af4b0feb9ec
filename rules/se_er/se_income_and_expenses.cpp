/*
 * Checks the income and expenses of the Anlage SE: both totals must be given once the form exists,
 * and they must agree with their lines. Most conditions come from shared shapes, which receive the
 * form's fields through se.
 */
#include "rules/frame/rule_language.h"
#include "rules/shapes/income_and_expenses.h"
#include "rules/shapes/profit.h"

namespace kalvo_77_2017 {
namespace {

constexpr Field remunerationForWork = 6300010;
constexpr Field remunerationForLoans = 6300011;
constexpr Field remunerationForAssets = 6300012;
constexpr Field otherSpecialIncome = 6300013;

// Both income rules use this one list, so a new line is covered by each of them. The expense rules
// pass an empty list instead.
Fields incomeLines() {
    return {remunerationForWork, remunerationForLoans, remunerationForAssets, otherSpecialIncome, se.commonIncome()};
}

}  // namespace

RULE(SE_630253, exists(FormPart::SE) && noneFilled(se.incomeTotal),
     "Es liegt kein Eintrag zur Summe der Sonderbetriebseinnahmen vor.")

RULE(SE_630260, incomeLinesMissing(se, incomeLines()))
RULE(SE_630271, incomeTotalDiffers(se, incomeLines()))

RULE(SE_630563, reductionsWithoutAdditions(se))
RULE(SE_630573, reductionsExceedAdditions(se))

RULE(SE_630564, commutingWithoutVehicleCosts(se))

RULE(SE_630597, exists(FormPart::SE) && noneFilled(se.expensesTotal),
     "Es liegt kein Eintrag zur Summe der Sonderbetriebsausgaben vor.")

RULE(SE_630604, expenseLinesMissing(se, {}))
RULE(SE_630614, expensesTotalDiffers(se, {}))

}  // namespace kalvo_77_2017
