/*
 * Checks the income and expense totals of a statement against their lines, and the commuting
 * correction against the vehicle costs. The callers supply the income lines and any further
 * expense lines, while the expense lines common to all statements are listed here. Both expense
 * rules draw on the same two lists, so a line added to one of them counts in both the
 * missing-lines check and the calculation.
 */
#include "rules/shapes/income_and_expenses.h"

#include <string>

#include "rules/shapes/totals.h"

namespace kalvo_77_2017 {
namespace {

using namespace std::string_literals;

// `vehicleCosts()` and `furtherLines` each stand for a group of fields that joins the single ones
// in one list. A line must not be in both this list and `furtherLines`, or it would be added
// twice.
Fields addedExpenses(const Statement& form, const Fields& furtherLines) {
    return {form.flatRateExpenses,
            form.flatRateFarmingExpenses,
            form.goods,
            form.servicesBought,
            form.staff,
            form.immovablesDepreciation,
            form.intangiblesDepreciation,
            form.movablesDepreciation,
            form.specialDepreciation,
            form.investmentReductions,
            form.lowValueAssets,
            form.collectiveItemsReleased,
            form.residualBookValues,
            form.premisesRent,
            form.doubleHousehold,
            form.otherPremisesCosts,
            form.telecommunication,
            form.accommodation,
            form.training,
            form.advice,
            form.movablesRent,
            form.feesAndInsurance,
            form.advertising,
            form.fixedAssetInterest,
            form.otherInterest,
            form.inputVat,
            form.vatPaid,
            form.formationCarried,
            form.otherExpenses,
            form.deductibleGifts,
            form.deductibleHospitality,
            form.subsistence,
            form.deductibleHomeOffice,
            form.otherDeductibleShares,
            form.vehicleCosts(),
            form.distanceAllowance,
            furtherLines};
}

// These two reduce the expenses, so they are kept apart from the lines that are added.
Fields subtractedExpenses(const Statement& form) {
    return {form.nonDeductibleDepreciation, form.commutingCosts};
}

// An entered zero and an empty field both count as no costs.
Condition zeroOrEmpty(Field field) {
    return number(field) == 0_n || noneFilled(field);
}

}  // namespace

RuleDefinition incomeLinesMissing(const Statement& form, const Fields& lines) {
    return {partsOfNonZeroMissing(form.incomeTotal, lines),
            "Es wurde die Summe der "s + form.incomeWord + " angegeben, aber keine Einzelwerte."};
}

RuleDefinition incomeTotalDiffers(const Statement& form, const Fields& lines) {
    return {totalDiffers(form.incomeTotal, lines),
            "Die eingetragene Summe der "s + form.incomeWord + " entspricht nicht der Summe der Einzelwerte."};
}

// Subtracted lines count as lines too: a total with only a commuting correction beside it does
// have a line.
RuleDefinition expenseLinesMissing(const Statement& form, const Fields& furtherLines) {
    return {
        partsOfNonZeroMissing(form.expensesTotal, {addedExpenses(form, furtherLines), subtractedExpenses(form)}),
        "Es wurde die Summe der "s + form.expensesWord + " eingetragen, es wurden aber keine Einzelwerte angegeben."};
}

RuleDefinition expensesTotalDiffers(const Statement& form, const Fields& furtherLines) {
    const Fields added = addedExpenses(form, furtherLines);
    const Fields subtracted = subtractedExpenses(form);
    // With added lines of 900 and 300 and a commuting correction of 200, the total has to be 1200
    // - 200 = 1000.
    return {
        resultDiffers(form.expensesTotal, {added, subtracted}, sum(added) - sum(subtracted)),
        "Der bei der Summe der "s + form.expensesWord +
            " eingetragene Wert entspricht nicht der sich rechnerisch ergebenden Summe aus den erklärten Einzelwerten."};
}

RuleDefinition commutingWithoutVehicleCosts(const Statement& form) {
    // A zero or negative correction never triggers the rule, whatever the vehicle costs are.
    Condition condition = number(form.commutingCosts) > 0_n;
    for (const Field costs : form.vehicleCosts()) {
        // All the cost fields must be zero or empty for the rule to apply. Costs of 0 and an empty
        // field keep the condition true, while a single 150 among them makes it false.
        condition = condition && zeroOrEmpty(costs);
    }
    return {
        condition,
        "Der Korrekturbetrag zu den Kfz-Kosten für Wege zwischen Wohnung und Betriebsstätte kann nicht ohne Angabe von tatsächlichen beziehungsweise pauschalierten Kfz-Kosten vorliegen."};
}

}  // namespace kalvo_77_2017
