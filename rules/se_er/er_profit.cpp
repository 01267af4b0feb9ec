/*
 * Checks the closing figures of the Anlage ER, each built on the one before: the totals of both
 * sides, their difference as the effect on the profit, and the taxable profit after the correction
 * for partial income. With totals of 800 and 300 the effect is 500, and a correction of -200
 * leaves 300.
 */
#include "rules/frame/rule_language.h"
#include "rules/se_er/er_fields.h"
#include "rules/shapes/totals.h"

namespace kalvo_77_2017 {
namespace {

Fields effectiveTotals(const er::Side& side) {
    Fields totals;
    for (const er::BalanceItem* item : er::balanceItems) {
        // An item without a table on this side has an empty field, which counts as false.
        // Low-value assets have no shortfall, so that side yields 13 totals and the excess side
        // 14.
        if (const Field total = side.effective.of(*item).total) {
            totals.append(total);
        }
    }
    return totals;
}

}  // namespace

RULE(
    ER_669500, totalDiffers(er::excessTotal, effectiveTotals(er::excess)),
    "Die Gesamtsumme der gewinnwirksamen Erhöhungen beziehungsweise Minderungen der Mehrbeträge weicht von der Summe der Einzelbeträge ab.")
RULE(
    ER_669550, totalDiffers(er::shortfallTotal, effectiveTotals(er::shortfall)),
    "Die Gesamtsumme der gewinnwirksamen Erhöhungen beziehungsweise Minderungen der Minderbeträge weicht von der Summe der Einzelbeträge ab.")
RULE(
    ER_669555,
    resultDiffers(er::profitEffect, {er::excessTotal, er::shortfallTotal},
                  number(er::excessTotal) - number(er::shortfallTotal)),
    "Die Gewinnauswirkung aller Erhöhungen und Minderungen der Mehr- und Minderbeträge weicht vom Saldo der Einzelbeträge ab.")

RULE(
    ER_669600, notTogether(er::partialIncomeTotal, er::partialIncomeCorrection),
    "Der Gesamtbetrag und der Korrekturbetrag zum Teileinkünfteverfahren beziehungsweise § 8b KStG wurden nicht gemeinsam angegeben.")
RULE(ER_669605, totalDiffers(er::taxableProfit, {er::profitEffect, er::partialIncomeCorrection}),
     "Der steuerpflichtige Gewinn/Verlust der Ergänzungsrechnung weicht vom Saldo der Einzelbeträge ab.")

}  // namespace kalvo_77_2017
