/*
 * Checks that the legal form is given and that entries which do not fit it are absent. Two helpers
 * pair a group of legal forms with the fields it may not fill: one covers corporate bodies alone,
 * the other adds partnerships. For the home office the check reaches into the asset register,
 * where a helper first gathers the fields of an asset class. The Anlage SZE is handled separately,
 * as a form part that may exist only for individuals.
 */
#include "rules/euer/fields.h"
#include "rules/frame/rule_language.h"
#include "rules/shapes/asset_register.h"

namespace kalvo_77_2017 {
namespace {

// One filled field in the list is enough. That lets a rule pass a single field as well as the
// joined fields of two asset classes, as Euer_600077 does.
Condition givenByCorporateBody(const Fields& fields) {
    return isInSet(legalForm, corporateBodies) && anyFilled(fields);
}

// Used for withdrawals and contributions, which are ruled out for partnerships too. The costs
// checked with `givenByCorporateBody` remain open to partnerships.
Condition givenByPartnershipOrCorporateBody(Field field) {
    return (isInSet(legalForm, partnerships) || isInSet(legalForm, corporateBodies)) && allFilled(field);
}

// Collects the designation rows first, then the rows and the total of each column in use, so that
// a single entry anywhere among them is noticed.
Fields everyFieldOf(const AssetClass& assets) {
    Fields fields = allRows(assets.designation);
    // A column left out of this list would go unnoticed when filled.
    for (const Column& column : {assets.cost, assets.openingValue, assets.additions, assets.depreciation,
                                 assets.disposals, assets.closingValue}) {
        // The total field decides whether a column takes part; without one, its rows are skipped
        // too. An asset class with totals in two of the six columns yields its designation rows
        // plus the rows and totals of those two.
        if (column.total) {
            fields.append(allRows(column.rows));
            fields.append(column.total);
        }
    }
    return fields;
}

}  // namespace

RULE(Euer_600065, noneFilled(legalForm), "Die Rechtsform des Betriebs wurde nicht eingetragen.")

RULE(
    Euer_600066, isNotInSet(legalForm, individuals) && exists(FormPart::SZE),
    "Die Schuldzinsenberechnung mit der Anlage SZE ist bei der eingegebenen Rechtsform nicht möglich. Bei Körperschaften ist sie unzulässig, da § 4 Absatz 4a EStG auf Körperschaften nicht anwendbar ist (vergleiche Richtlinie 32 Absatz 1 KStR). Bei Personengesellschaften ist ab dem VZ 2009 die Berechnung der nicht abziehbaren Schuldzinsen gesellschafterbezogen vorzunehmen (vergleiche BMF-Schreiben vom 07.05.2008, BStBl I Seite 588).")

RULE(Euer_600067, givenByCorporateBody(euer.doubleHousehold),
     "Die Angabe zu Miete/Aufwendungen für doppelte Haushaltsführung ist bei der eingegebenen Rechtsform unzulässig.")

RULE(Euer_600069, givenByCorporateBody(euer.subsistence),
     "Die Angabe zu Verpflegungsmehraufwendungen ist bei der eingegebenen Rechtsform unzulässig.")

RULE(
    Euer_600070, givenByCorporateBody(euer.deductibleHomeOffice),
    "Die Angabe zu abziehbaren Aufwendungen für ein häusliches Arbeitszimmer ist bei der eingegebenen Rechtsform unzulässig.")

RULE(
    Euer_600071, givenByCorporateBody(nonDeductibleHomeOffice),
    "Die Angabe zu nicht abziehbaren Aufwendungen für ein häusliches Arbeitszimmer ist bei der eingegebenen Rechtsform unzulässig.")

RULE(
    Euer_600072, givenByCorporateBody(euer.commutingCosts),
    "Die Angabe zu Kraftfahrzeugkosten für Wege zwischen Wohnung und Betriebsstätte ist bei der eingegebenen Rechtsform unzulässig.")

RULE(
    Euer_600073, givenByCorporateBody(euer.distanceAllowance),
    "Die Angabe zu mindestens abziehbaren Kraftfahrzeugkosten für Wege zwischen Wohnung und Betriebsstätte (Entfernungspauschale) ist bei der eingegebenen Rechtsform unzulässig.")

RULE(Euer_600074, givenByCorporateBody(euer.interestAddedBack),
     "Die Angabe zum Hinzurechnungsbetrag nach § 4 Absatz 4a EStG ist bei der eingegebenen Rechtsform unzulässig.")

RULE(Euer_600077, givenByCorporateBody({everyFieldOf(aveuer.homeOfficeLand), everyFieldOf(aveuer.homeOfficeBuilding)}),
     "Die Angaben zum häuslichen Arbeitszimmer im Anlageverzeichnis sind bei der eingegebenen Rechtsform unzulässig.")

RULE(
    Euer_600075, givenByPartnershipOrCorporateBody(withdrawals),
    "Die Angabe zu Entnahmen einschließlich Sach-, Leistungs- und Nutzungsentnahmen ist bei der eingegebenen Rechtsform unzulässig.")

RULE(
    Euer_600076, givenByPartnershipOrCorporateBody(contributions),
    "Die Angabe zu Einlagen einschließlich Sach-, Leistungs- und Nutzungseinlagen ist bei der eingegebenen Rechtsform unzulässig.")

}  // namespace kalvo_77_2017
