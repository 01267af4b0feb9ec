/*
 * Follows the profit from the correction tables down to the taxable result. The tables for 2014,
 * 2015 and 2016 go through the same five checks, the change of method through three. Then each
 * result is compared with the one before it: the corrected profit plus the partial-income
 * correction gives the profit before interest, and that plus the interest added back gives the
 * taxable profit. For individuals the partial-income total and its correction must differ in sign:
 * 400 with -160 passes, 400 with 160 is reported, and a zero in either passes.
 */
#include "rules/shapes/profit.h"

#include "rules/euer/fields.h"
#include "rules/frame/rule_language.h"
#include "rules/shapes/totals.h"

namespace kalvo_77_2017 {
namespace {

// The array serves both as summands and as the condition that picks error or hint. If both
// additions are filled, neither `notTogether` nor `noneFilled` holds and the results are not
// compared; Euer_600669 reports that conflict instead.
constexpr std::array interestAdditions{newLawInterestAddedBack, euer.interestAddedBack};

/// A wrong result is an error when one of the two additions is given, and a hint when neither is.
RuleDefinition taxableProfitDiffers(const Condition& additions) {
    // With 50000 before interest and 1200 added back, 51200 is expected; with no addition, the
    // 50000 itself. Condition and message travel together, so the error and its hint share one
    // text and `RULE` gets no message of its own.
    return {
        additions && totalDiffers(euer.taxableProfit, {euer.profitBeforeInterest, interestAdditions}),
        "Der steuerpflichtige Gewinn/Verlust entspricht nicht dem Gewinn vor Anwendung des § 4 Absatz 4a EStG zuzüglich des Hinzurechnungsbetrags nach § 4 Absatz 4a EStG."};
}

// Starts from the corrected profit and so leaves the partial-income correction out. With a
// corrected profit of 48000, a correction of 2000 and 1200 added back, 49200 is expected here,
// while the taxable profit comes to 51200. The choice between error and hint works as it does for
// the taxable profit.
RuleDefinition applicableProfitDiffers(const Condition& additions) {
    return {
        additions && totalDiffers(euer.applicableProfit, {euer.correctedProfit, interestAdditions}),
        "Der anzusetzende steuerpflichtige Gewinn/Verlust der Berechnung entspricht nicht dem korrigierten Gewinn/Verlust der Berechnung zuzüglich des Hinzurechnungsbetrags nach § 4 Absatz 4a EStG."};
}

}  // namespace

// The tables of corrections

RULE(Euer_600663, rowIncomplete(euer.deductions2014))
RULE(Euer_600664, additionExceedsShareOfCosts(euer.deductions2014))
RULE(Euer_600665, totalDiffers(euer.deductions2014))
RULE(Euer_600666, reductionExceedsAddition(euer.deductions2014))
RULE(Euer_600667, totalMissing(euer.deductions2014))

RULE(Euer_600673, rowIncomplete(euer.deductions2015))
RULE(Euer_600674, additionExceedsShareOfCosts(euer.deductions2015))
RULE(Euer_600675, totalDiffers(euer.deductions2015))
RULE(Euer_600676, reductionExceedsAddition(euer.deductions2015))
RULE(Euer_600677, totalMissing(euer.deductions2015))

RULE(Euer_600683, rowIncomplete(euer.deductions2016))
RULE(Euer_600684, additionExceedsShareOfCosts(euer.deductions2016))
RULE(Euer_600685, totalDiffers(euer.deductions2016))
RULE(Euer_600686, reductionExceedsAddition(euer.deductions2016))
RULE(Euer_600687, totalMissing(euer.deductions2016))

RULE(Euer_600690, rowIncomplete(euer.methodChange))
RULE(Euer_600691, totalDiffers(euer.methodChange))
RULE(Euer_600692, totalMissing(euer.methodChange))

// The corrected profit

RULE(Euer_600640, noneFilled(euer.correctedProfit), "Es liegt kein Eintrag zum korrigierten Gewinn/Verlust vor.")

RULE(
    Euer_600648, correctedProfitDiffers(euer),
    "Der korrigierte Gewinn/Verlust entspricht nicht den Betriebseinnahmen abzüglich der Summe der Betriebsausgaben korrigiert um die Investitionsabzugsbeträge (nach § 7g Absatz 1 und § 7g Absatz 2 EStG), den Gewinnzuschlag nach § 6c in Verbindung mit § 6b Absatz 7 und 10 EStG, die Hinzurechnungen beziehungsweise Abrechnungen beim Wechsel der Gewinnermittlungsart sowie um die Ergebnisanteile aus Beteiligungen an Personengesellschaften.")

// The partial-income method

RULE(Euer_600646, partialIncomeIncomplete(euer))

RULE(
    Euer_600658,
    isInSet(legalForm, individuals) &&
        ((number(euer.partialIncomeTotal) > 0_n && number(euer.partialIncomeCorrection) > 0_n) ||
         (number(euer.partialIncomeTotal) < 0_n && number(euer.partialIncomeCorrection) < 0_n)),
    "Der Gesamtbetrag und der Korrekturbetrag zum Teileinkünfteverfahren wurden nicht mit unterschiedlichen Vorzeichen eingegeben.")

RULE(Euer_600641, noneFilled(euer.profitBeforeInterest),
     "Es liegt kein Eintrag zum Gewinn/Verlust vor Anwendung des § 4 Absatz 4a EStG vor.")

RULE(
    Euer_600644, totalDiffers(euer.profitBeforeInterest, {euer.correctedProfit, euer.partialIncomeCorrection}),
    "Der Gewinn/Verlust vor Anwendung des § 4 Absatz 4a EStG entspricht nicht dem korrigierten Gewinn/Verlust nach Berücksichtigung des Teileinkünfteverfahrens beziehungsweise § 8b KStG (Korrekturbetrag).")

// The taxable profit

RULE(Euer_600642, noneFilled(euer.taxableProfit), "Es liegt kein Eintrag zum steuerpflichtigen Gewinn/Verlust vor.")

RULE(Euer_600645, taxableProfitDiffers(notTogether(interestAdditions)))
RULE(Euer_600645_HW_Ergaenzung_kalvo, taxableProfitDiffers(noneFilled(interestAdditions)))

RULE(Euer_600661, applicableProfitDiffers(notTogether(interestAdditions)))
RULE(Euer_600661_HW_Ergaenzung_kalvo, applicableProfitDiffers(noneFilled(interestAdditions)))

}  // namespace kalvo_77_2017
