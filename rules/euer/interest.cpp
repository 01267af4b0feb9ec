/*
 * Checks the entries on interest, withdrawals and contributions that decide how much interest is
 * added back. The first rules look for the computation once the interest is above the allowance,
 * the next ones keep the old and the new law apart, and the last two compare withdrawals and
 * contributions with their parts.
 */
#include "rules/euer/fields.h"
#include "rules/frame/rule_language.h"

// Where more is withdrawn than earned and contributed, a part of the interest is added back (§ 4 Absatz 4a EStG):
// under the old law as the Anlage SZE works it out, under the new law with an explanation.
namespace kalvo_77_2017 {
namespace {

// The amount and its explanation belong together, so one without the other is reported by
// Euer_600668. Either of them alone already counts as a choice of the new law and conflicts with
// the old-law amount or an Anlage SZE.
constexpr std::array newLaw{newLawInterestAddedBack, newLawExplanation};
// These are parts of the withdrawals line: 3000 and 500 need at least 3500 there, and an empty
// line is reported as well.
constexpr std::array withdrawalsInKind{euer.privateVehicleUse, euer.otherWithdrawals};

// The comparison is strict, so interest of exactly 2050 needs no computation. Legal forms outside
// `individuals` never meet this condition.
Condition interestAboveAllowance() {
    return isInSet(legalForm, individuals) && number(euer.otherInterest) > 2050_n;
}

}  // namespace

// This rule and Euer_600671 exclude each other through `interestAddedBack`: filled leads here,
// empty leads there. An entry under the new law switches both off.
RULE(
    Euer_600068,
    interestAboveAllowance() && isMissing(FormPart::SZE) && allFilled(euer.interestAddedBack) && noneFilled(newLaw),
    "Die geltend gemachten übrigen Schuldzinsen übersteigen den Betrag von 2.050,00 Euro und es wurde in Zeile 83 der Hinzurechnungsbetrag nach § 4 Absatz 4a EStG (Antrag auf Berechnung nach altem Recht, siehe hierzu Anlage SZE) erklärt. Angaben zur Ermittlung der nicht abziehbaren Schuldzinsen (Anlage SZE) liegen jedoch nicht vor.")

RULE(
    Euer_600671, interestAboveAllowance() && isMissing(FormPart::SZE) && noneFilled(newLaw, euer.interestAddedBack),
    "Die geltend gemachten übrigen Schuldzinsen übersteigen den Betrag von 2.050,00 Euro. Es liegen aber weder Angaben zur Ermittlung der nicht abziehbaren Schuldzinsen nach altem Recht (Eintrag in Zeile 83 sowie Anlage SZE) noch nach neuem Recht (Vordruckzeilen 82a bis 82b) vor.")

RULE(
    Euer_600668, notTogether(newLaw),
    "Bei Angaben zum Hinzurechnungsbetrag nach § 4 Absatz 4a EStG nach neuem Recht (BMF-Schreiben vom 2.11.2018, BStBl I Seite 1207, analog Anlage SZ 2018) muss der Hinzurechnungsbetrag zusammen mit der Erläuterung der Berechnung erklärt werden.")

RULE(
    Euer_600669, anyFilled(newLaw) && allFilled(euer.interestAddedBack),
    "Die Angabe zum Hinzurechnungsbetrag nach § 4 Absatz 4a EStG kann nicht gleichzeitig nach altem und nach neuem Recht erfolgen.")

RULE(
    Euer_600670, anyFilled(newLaw) && exists(FormPart::SZE),
    "Bei Angabe des Hinzurechnungsbetrags nach § 4 Absatz 4a EStG nach neuem Recht (BMF-Schreiben vom 2.11.2018, BStBl I Seite 1207, analog Anlage SZ 2018) kann keine Angabe auf der Anlage SZE erfolgen, da die Anlage SZE das alte Recht abbildet.")

RULE(
    Euer_600902,
    interestAboveAllowance() && anyFilled(withdrawalsInKind) &&
        (noneFilled(withdrawals) || (allFilled(withdrawals) && sum(withdrawalsInKind) > number(withdrawals))),
    "Der bei Entnahmen einschließlich Sach-, Leistungs- und Nutzungsentnahmen eingetragene Wert darf nicht kleiner sein als die Summe der Werte Private Kfz-Nutzung und Sonstige Sach-, Nutzungs- und Leistungsentnahmen.")

RULE(
    Euer_600903, isInSet(legalForm, individuals) && number(contributions) < number(euer.privateVehicleTravel),
    "Die Eintragung zu den Fahrtkosten für nicht zum Betriebsvermögen gehörende Fahrzeuge übersteigt die Einlagen einschließlich Sach-, Leistungs- und Nutzungseinlagen.")

}  // namespace kalvo_77_2017
