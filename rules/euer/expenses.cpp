/*
 * Checks the expenses of the main form: the flat rate against income, the sign of depreciation,
 * private travel against travel costs, and the total. Conditions peculiar to this form are built
 * here, while rules that pass `euer` to a function take theirs from the shared shapes. Two of the
 * travel rules, Euer_600576 and Euer_600577, exclude each other by testing one field for being
 * filled and for being empty.
 */
#include "rules/euer/fields.h"
#include "rules/frame/rule_language.h"
#include "rules/shapes/asset_register.h"
#include "rules/shapes/income_and_expenses.h"
#include "rules/shapes/profit.h"
#include "rules/shapes/totals.h"

namespace kalvo_77_2017 {
namespace {

// Both amounts count together: 3000 and 1500 are compared as 4500, even if neither alone exceeds
// the costs.
constexpr std::array privateTravel{euer.privateVehicleUse, euer.commutingCosts};
// If this annex total is filled it is the depreciation used for the comparison; otherwise the
// form's figure for all movables takes its place.
constexpr Field vehicleDepreciation = aveuer.motorVehicles.depreciation.total;

/// All that may count as the cost of travel, with one of the two figures for the depreciation of vehicles.
Fields travelCosts(Field depreciation) {
    // Takes a single depreciation figure, since vehicles are movables too and adding both figures
    // would count them twice.
    return {depreciation, euer.vehicleCosts(), euer.fixedAssetInterest};
}

Condition privateTravelExceeds(const Fields& costs) {
    // One filled amount is enough, and equality passes: 4500 against costs of 4500 is accepted,
    // 4501 is not.
    return anyFilled(privateTravel) && sum(privateTravel) > sum(costs);
}

// Returns condition and message together, so the three rules that use it differ just in the field.
RuleDefinition negativeOutsideAgriculture(Field depreciation) {
    // Zero passes; -50 is reported unless `kindOfIncome` holds "1".
    return {
        allFilled(depreciation) && number(depreciation) < 0_n && isNotInSet(kindOfIncome, agriculture),
        "Negative Eingabewerte bei der AfA auf bewegliche Wirtschaftsgüter sind nicht zulässig, sofern bei der Zuordnung zur Einkunftsart nicht der Wert 1 (= Einkünfte aus Land- und Forstwirtschaft) angegeben wurde."};
}

}  // namespace

// The second test spares a flat rate of 0, which would otherwise exceed an income total of -100.
RULE(
    Euer_600546, exceeds(euer.flatRateExpenses, euer.incomeTotal) && number(euer.flatRateExpenses) != 0_n,
    "Der eingetragene Wert der Betriebsausgabenpauschale beziehungsweise der Freibetrag nach § 3 Nummer 26, 26a und/oder 26b EStG übersteigt die Summe der Betriebseinnahmen.")

// Depreciation

RULE(Euer_600082, negativeOutsideAgriculture(euer.movablesDepreciation))
RULE(Euer_600083, negativeOutsideAgriculture(aveuer.otherMovables.depreciation.rows))
RULE(Euer_600084, negativeOutsideAgriculture(aveuer.otherMovables.depreciation.total))

RULE(Euer_600563, reductionsWithoutAdditions(euer))
RULE(Euer_600573, reductionsExceedAdditions(euer))

// Travel

RULE(
    Euer_600562, anyFilled(privateTravel) && noneFilled(travelCosts(euer.movablesDepreciation)),
    "Auf die Wege zwischen Wohnung und Betriebsstätte entfallende Kosten und/oder private Kfz-Nutzung angegeben, aber keine Eintragungen, die als Fahrtkosten in Betracht kommen (tatsächliche Kraftfahrzeugkosten und andere Fahrkosten; AfA auf bewegliche Wirtschaftsgüter; Schuldzinsen für Anlagevermögen).")

RULE(Euer_600564, commutingWithoutVehicleCosts(euer))

RULE(
    Euer_600576, allFilled(vehicleDepreciation) && privateTravelExceeds(travelCosts(vehicleDepreciation)),
    "Die Summe der eingegebenen Werte für die private Kfz-Nutzung und für die Wege zwischen Wohnung und Betriebsstätte übersteigt die Summe der Werte zu den Eintragungen, die als Fahrtkosten in Betracht kommen (tatsächliche Kraftfahrzeugkosten und andere Fahrtkosten (laufende und feste Kosten), AfA auf Kraftfahrzeuge (gemäß Anlage AVEÜR) und Schuldzinsen zur Finanzierung von Anschaffungs- und Herstellungskosten von Wirtschaftsgütern des Anlagevermögens).")

RULE(
    Euer_600577, noneFilled(vehicleDepreciation) && privateTravelExceeds(travelCosts(euer.movablesDepreciation)),
    "Die Summe der eingegebenen Werte für die private Kfz-Nutzung und für die Wege zwischen Wohnung und Betriebsstätte übersteigt die Summe der Werte zu den Eintragungen, die als Fahrtkosten in Betracht kommen (tatsächliche Kraftfahrzeugkosten und andere Fahrtkosten; AfA auf bewegliche Wirtschaftsgüter; Schuldzinsen für Anlagevermögen).")

// The total

RULE(Euer_600597, noneFilled(euer.expensesTotal), "Es liegt kein Eintrag zur Summe der Betriebsausgaben vor.")

RULE(Euer_600604, expenseLinesMissing(euer, deductibleTradeTax))
RULE(Euer_600614, expensesTotalDiffers(euer, deductibleTradeTax))

}  // namespace kalvo_77_2017
