/*
 * Compares the lines that the main form and the Anlage SZE have in common. Withdrawals,
 * contributions and other interest each get three rules: filled on the main form but not in the
 * annex, filled in the annex but not on the main form, and different amounts. In the shared shapes
 * the receiving line comes first and its source second. The last two rules therefore swap the
 * sides, because the non-deductible interest is worked out in the annex and carried back to the
 * main form. The profit is compared directly, and only once the annex line is filled.
 */
#include "rules/euer/fields.h"
#include "rules/euer/sze_fields.h"
#include "rules/frame/rule_language.h"
#include "rules/shapes/totals.h"

namespace kalvo_77_2017 {
namespace {

// Asks for a line only if the annex exists, so a return without the Anlage SZE is not reported for
// its empty lines; whether the annex itself is needed is decided in the interest rules. Used
// alone, as in Euer_606411, it makes the line compulsory in every annex. The other callers add a
// condition on the main form: a partial-income correction of -800 calls for tax-free profits in
// the annex, while 0 or 800 does not. Without the guard, withdrawals entered on the main form
// would be enough to trigger Euer_606602.
Condition missingInAnnex(Field line) {
    return exists(FormPart::SZE) && noneFilled(line);
}

}  // namespace

// The profit

RULE(Euer_606411, missingInAnnex(sze::profitOrLoss), "In der Anlage SZE fehlt eine Eintragung zum Gewinn/Verlust.")

RULE(
    Euer_606405, allFilled(sze::profitOrLoss) && number(sze::profitOrLoss) != number(euer.profitBeforeInterest),
    "Der in Anlage SZE eingetragene Gewinn/Verlust entspricht nicht dem eingegebenen Gewinn/Verlust vor Anwendung des § 4 Absatz 4a EStG laut Anlage EÜR.")

RULE(
    Euer_606412, number(euer.partialIncomeCorrection) < 0_n && missingInAnnex(sze::taxFreeProfits),
    "Bei der Ermittlung des maßgeblichen Gewinns für Zwecke des § 4 Absatz 4a EStG wurden keine steuerfreien Gewinne hinzugerechnet, obwohl ein Korrekturbetrag aufgrund steuerfreier Teileinkünfte (Anlage EÜR, bereits berücksichtigte Beträge, für die das Teileinkünfteverfahren beziehungsweise § 8b KStG gilt) berücksichtigt wurde.")

RULE(
    Euer_606413, partsMissing(sze::partnershipShares, euer.partnershipShares),
    "Bei der Ermittlung des maßgeblichen Gewinns für Zwecke des § 4 Absatz 4a EStG wurden Ergebnisanteile aus Mitunternehmerschaften berücksichtigt, obwohl in der Anlage EÜR bei der Ermittlung des Gewinns, keine Ergebnisanteile aus Beteiligungen an Personengesellschaften angesetzt worden sind.")

// Withdrawals

RULE(
    Euer_606602, allFilled(withdrawals) && missingInAnnex(sze::withdrawals),
    "In der Anlage EÜR wurden Angaben zu den Entnahmen (Entnahmen im Sinne des § 4 Absatz 4a EStG) gemacht, es wurden jedoch keine Entnahmen in der Anlage SZE (Ermittlung der Über-/Unterentnahmen des laufenden Wirtschaftsjahres) erklärt.")

RULE(
    Euer_606601, partsMissing(sze::withdrawals, withdrawals),
    "Es wurden Entnahmen in der Anlage SZE (Ermittlung der Über-/Unterentnahmen des laufenden Wirtschaftsjahres) erklärt, die Entnahmen in der Anlage EÜR (Entnahmen im Sinne des § 4 Absatz 4a EStG) wurden jedoch nicht angegeben.")

RULE(
    Euer_606600, totalDiffers(sze::withdrawals, withdrawals),
    "Die Entnahmen in der Anlage SZE (Ermittlung der Über-/Unterentnahmen des laufenden Wirtschaftsjahres) entsprechen nicht den Entnahmen in der Anlage EÜR (Entnahmen im Sinne des § 4 Absatz 4a EStG).")

// Contributions

RULE(
    Euer_606612, allFilled(contributions) && missingInAnnex(sze::contributions),
    "In der Anlage EÜR wurden Angaben zu den Einlagen (Einlagen im Sinne des § 4 Absatz 4a EStG) gemacht, es wurden jedoch keine Einlagen in der Anlage SZE (Ermittlung der Über-/Unterentnahmen des laufenden Wirtschaftsjahres) erklärt.")

RULE(
    Euer_606611, partsMissing(sze::contributions, contributions),
    "Es wurden in der Anlage SZE Einlagen (Ermittlung der Über-/Unterentnahmen des laufenden Wirtschaftsjahres) erklärt, die Einlagen in der Anlage EÜR (Einlagen im Sinne des § 4 Absatz 4a EStG) wurden jedoch nicht eingegeben.")

RULE(
    Euer_606610, totalDiffers(sze::contributions, contributions),
    "Die Einlagen in der Anlage SZE (Ermittlung der Über-/Unterentnahmen des laufenden Wirtschaftsjahres) entsprechen nicht den Einlagen in der Anlage EÜR (Einlagen im Sinne des § 4 Absatz 4a EStG).")

// Interest

RULE(
    Euer_606464, allFilled(euer.otherInterest) && missingInAnnex(sze::otherInterest),
    "In der Anlage EÜR wurden die übrigen Schuldzinsen angegeben, es wurden jedoch keine Angaben in der Anlage SZE zu den übrigen Schuldzinsen (Höchstbetragsberechnung) gemacht.")

RULE(
    Euer_606463, partsMissing(sze::otherInterest, euer.otherInterest),
    "In der Anlage SZE wurden übrige Schuldzinsen (Höchstbetragsberechnung) erklärt, die übrigen Schuldzinsen in der Anlage EÜR wurden jedoch nicht angegeben.")

RULE(
    Euer_606462, totalDiffers(sze::otherInterest, euer.otherInterest),
    "Die in der Anlage SZE erklärten übrigen Schuldzinsen (Höchstbetragsberechnung) entsprechen nicht den übrigen Schuldzinsen in der Anlage EÜR.")

// The result, back to the main form

RULE(
    Euer_606473, totalMissing(euer.interestAddedBack, sze::nonDeductibleInterest),
    "Der anzusetzende niedrigere Betrag bei den Schuldzinsen (Anlage SZE, nicht abziehbare Schuldzinsen) wurde nicht als Hinzurechnungsbetrag nach § 4 Absatz 4a EStG in die Anlage EÜR übertragen.")

RULE(
    Euer_606476, totalDiffers(euer.interestAddedBack, sze::nonDeductibleInterest),
    "Der anzusetzende niedrigere Betrag bei den Schuldzinsen (Anlage SZE, nicht abziehbare Schuldzinsen) entspricht nicht dem in die Anlage EÜR übertragenen Hinzurechnungsbetrag nach § 4 Absatz 4a EStG.")

}  // namespace kalvo_77_2017
