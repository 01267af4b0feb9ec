/*
 * Checks the income lines against each other, against the VAT received and against the total. The
 * VAT check leaves a margin of 1: taxable income of 1000 calls for at least 1000 * 0.07 - 1 = 69,
 * so 69 passes and 68 is reported.
 */
#include "rules/euer/fields.h"
#include "rules/frame/rule_language.h"
#include "rules/shapes/income_and_expenses.h"

namespace kalvo_77_2017 {
namespace {

/// Without `smallBusinessExemptIncome`, which is a share of `smallBusinessIncome`.
Fields incomeLines() {
    // Both the missing-lines rule and the total rule take this list, so a line added here reaches
    // both. With the exempt share included, 10000 of which 2000 are exempt would count as 12000.
    return {smallBusinessIncome, averageRateIncome, taxableIncome, vatFreeIncome, euer.commonIncome()};
}

}  // namespace

// The share is reported only where the whole it belongs to is empty.
RULE(
    Euer_600210, allFilled(smallBusinessExemptIncome) && noneFilled(smallBusinessIncome),
    "Es wurden Einnahmen im Sinne des § 19 Absatz 3 Nummer 1 und Nummer 2 UStG angegeben, aber nicht die Summe aller Betriebseinnahmen des Kleinunternehmers.")

RULE(
    Euer_600232, allFilled(averageRateIncome) && isNotInSet(kindOfIncome, agriculture),
    "Es liegen Eintragungen zur Durchschnittssatzbesteuerung (§ 24 UStG) für Land- und Forstwirte vor, obwohl es sich nach der Angabe der Zuordnung der Einkunftsart um keinen land- und forstwirtschaftlichen Betrieb handelt.")

RULE(Euer_600240, allFilled(taxableIncome) && number(taxableIncome) != 0_n && noneFilled(euer.vatReceived),
     "Es wurden Umsatzsteuerpflichtige Betriebseinnahmen angegeben, aber keine vereinnahmte Umsatzsteuer.")

RULE(
    Euer_600250,
    allFilled(euer.vatReceived, taxableIncome) && number(taxableIncome) >= 0_n &&
        number(euer.vatReceived) < number(taxableIncome) * 0.07_n - 1_n,
    "Die vereinnahmte Umsatzsteuer kann nicht kleiner sein als 7 Prozent der umsatzsteuerpflichtigen Betriebseinnahmen.")

RULE(Euer_600253, noneFilled(euer.incomeTotal), "Es liegt kein Eintrag zur Summe der Betriebseinnahmen vor.")

RULE(Euer_600260, incomeLinesMissing(euer, incomeLines()))
RULE(Euer_600271, incomeTotalDiffers(euer, incomeLines()))

}  // namespace kalvo_77_2017
