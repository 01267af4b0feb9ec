#include "rules/frame/rule_language.h"
#include "rules/shapes/profit.h"
#include "rules/shapes/totals.h"

namespace kalvo_77_2017 {

// The tables of corrections

RULE(SE_630663, rowIncomplete(se.deductions2014))
RULE(SE_630664, additionExceedsShareOfCosts(se.deductions2014))
RULE(SE_630665, totalDiffers(se.deductions2014))
RULE(SE_630666, reductionExceedsAddition(se.deductions2014))
RULE(SE_630667, totalMissing(se.deductions2014))

RULE(SE_630673, rowIncomplete(se.deductions2015))
RULE(SE_630674, additionExceedsShareOfCosts(se.deductions2015))
RULE(SE_630675, totalDiffers(se.deductions2015))
RULE(SE_630676, reductionExceedsAddition(se.deductions2015))
RULE(SE_630677, totalMissing(se.deductions2015))

RULE(SE_630683, rowIncomplete(se.deductions2016))
RULE(SE_630684, additionExceedsShareOfCosts(se.deductions2016))
RULE(SE_630685, totalDiffers(se.deductions2016))
RULE(SE_630686, reductionExceedsAddition(se.deductions2016))
RULE(SE_630687, totalMissing(se.deductions2016))

RULE(SE_630690, rowIncomplete(se.methodChange))
RULE(SE_630691, totalDiffers(se.methodChange))
RULE(SE_630692, totalMissing(se.methodChange))

// The corrected profit

RULE(SE_630640, exists(FormPart::SE) && noneFilled(se.correctedProfit),
     "Es liegt kein Eintrag zum korrigierten Gewinn/Verlust der Sonderberechnung vor.")

RULE(
    SE_630648, correctedProfitDiffers(se),
    "Der korrigierte Gewinn/Verlust der Sonderberechnung entspricht nicht den Sonderbetriebseinnahmen abzüglich der Summe der Sonderbetriebsausgaben korrigiert um die Investitionsabzugsbeträge (nach § 7g Absatz 1 und § 7g Absatz 2 EStG), den Gewinnzuschlag nach § 6c in Verbindung mit § 6b Absatz 7 und 10 EStG, die Hinzurechnungen beziehungsweise Abrechnungen beim Wechsel der Gewinnermittlungsart sowie um die Ergebnisanteile aus Beteiligungen an Personengesellschaften.")

// The partial-income method

RULE(SE_630646, partialIncomeIncomplete(se))

RULE(SE_630641, exists(FormPart::SE) && noneFilled(se.profitBeforeInterest),
     "Es liegt kein Eintrag zum Gewinn/Verlust der Sonderberechnung vor Anwendung des § 4 Absatz 4a EStG vor.")

RULE(
    SE_630644, totalDiffers(se.profitBeforeInterest, {se.correctedProfit, se.partialIncomeCorrection}),
    "Der Gewinn/Verlust der Sonderberechnung vor Anwendung des § 4 Absatz 4a EStG entspricht nicht dem korrigierten Gewinn/Verlust nach Berücksichtigung des Teileinkünfteverfahrens beziehungsweise § 8b KStG (Korrekturbetrag).")

// The taxable profit

RULE(SE_630642, exists(FormPart::SE) && noneFilled(se.taxableProfit),
     "Es liegt kein Eintrag zum steuerpflichtigen Gewinn/Verlust der Sonderberechnung vor.")

RULE(
    SE_630645, totalDiffers(se.taxableProfit, {se.profitBeforeInterest, se.interestAddedBack}),
    "Der steuerpflichtige Gewinn/Verlust der Sonderberechnung entspricht nicht dem Gewinn vor Anwendung des § 4 Absatz 4a EStG zuzüglich des Hinzurechnungsbetrags nach § 4 Absatz 4a EStG.")

RULE(
    SE_630660, totalDiffers(se.applicableProfit, {se.correctedProfit, se.interestAddedBack}),
    "Der anzusetzende steuerpflichtige Gewinn/Verlust der Sonderberechnung entspricht nicht dem korrigierten Gewinn/Verlust der Sonderberechnung zuzüglich des Hinzurechnungsbetrags nach § 4 Absatz 4a EStG.")

}  // namespace kalvo_77_2017
