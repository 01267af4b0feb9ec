/*
 * Checks how a `Statement` gets from income and expenses to the corrected profit, along with the
 * tables that feed it. The first function returns a bare condition, so its caller supplies the
 * message; the others join condition and German text. The helpers of totals.h do most of the
 * comparing. Total rules widen the table columns with `allRows`, while row rules pass the columns
 * as they are.
 */
#include "rules/shapes/profit.h"

#include <string>

#include "rules/shapes/totals.h"

namespace kalvo_77_2017 {
namespace {

std::string lawAndYear(const InvestmentDeductions& table) {
    return "nach § 7g Absatz 2 Satz 1 EStG aus " + std::to_string(table.year);
}

}  // namespace

// Carried income of 50000 and an addition of 4000, less carried expenses of 30000 and new
// deductions of 5000, must give 19000 when the rest is 0. Both lists are passed as inputs, so one
// filled field in either is enough for the comparison.
Condition correctedProfitDiffers(const Statement& form) {
    const Fields added{form.incomeCarried, form.investmentAdditions(), form.profitSurcharge, form.methodChange.total,
                       form.partnershipShares};
    const Fields subtracted{form.expensesCarried, form.newInvestmentDeductions};
    return resultDiffers(form.correctedProfit, {added, subtracted}, sum(added) - sum(subtracted));
}

RuleDefinition partialIncomeIncomplete(const Statement& form) {
    return {
        notTogether(form.partialIncomeTotal, form.partialIncomeCorrection),
        "Der Gesamtbetrag und der Korrekturbetrag zum Teileinkünfteverfahren beziehungsweise § 8b KStG wurden nicht gemeinsam angegeben."};
}

// Covers the case that `reductionsExceedAdditions` leaves out, since `exceeds` needs at least one
// filled addition. The two rules therefore do not fire together.
RuleDefinition reductionsWithoutAdditions(const Statement& form) {
    return {
        allFilled(form.investmentReductions) && noneFilled(form.investmentAdditions()),
        "Es werden Herabsetzungsbeträge nach § 7g Absatz 2 Satz 2 EStG geltend gemacht, obwohl keine Hinzurechnungsbeträge nach § 7g Absatz 2 Satz 1 EStG erklärt werden."};
}

// The limit is the sum over the three years, not each year alone: reductions of 9000 exceed
// additions of 4000 and 3000.
RuleDefinition reductionsExceedAdditions(const Statement& form) {
    return {
        exceeds(form.investmentReductions, form.investmentAdditions()),
        "Die geltend gemachten Herabsetzungsbeträge dürfen die Hinzurechnungsbeträge nicht übersteigen (§ 7g Absatz 2 EStG)."};
}

// The reduction is not part of the set, so a row may leave it empty.
RuleDefinition rowIncomplete(const InvestmentDeductions& table) {
    return {
        notTogether(table.asset, table.costs, table.addition),
        "Das einzelne Wirtschaftsgut, die tatsächlichen Anschaffungs-/Herstellungskosten und die Hinzurechnung des Investitionsabzugsbetrages " +
            lawAndYear(table) + " müssen gemeinsam angegeben werden."};
}

// For costs of 1000 the limit is 400: an addition of 400 passes and 401 is reported. Rounding the
// limit up settles fractions in favour of the declared value.
RuleDefinition additionExceedsShareOfCosts(const InvestmentDeductions& table) {
    return {
        allFilled(table.costs, table.addition) &&
            number(table.addition) > roundedUp(40_n * number(table.costs) / 100_n),
        "Der Wert der Hinzurechnung des Investitionsabzugsbetrages " + lawAndYear(table) +
            " darf maximal 40 Prozent der tatsächlichen Anschaffungs-/Herstellungskosten im Wirtschaftsjahr betragen."};
}

// A reduction whose addition is empty is not reported here, because `exceeds` needs a filled
// limit.
RuleDefinition reductionExceedsAddition(const InvestmentDeductions& table) {
    return {
        exceeds(table.reduction, table.addition),
        "Der Wert der Herabsetzung darf nicht größer sein als der Wert der Hinzurechnung der Investitionsabzugsbeträge " +
            lawAndYear(table) + "."};
}

// The inner call has two arguments and so resolves to the condition in totals.h, not to this
// function. An entry in one of the four columns is enough to require the total.
RuleDefinition totalMissing(const InvestmentDeductions& table) {
    return {
        totalMissing(table.total,
                     {allRows(table.asset), allRows(table.costs), allRows(table.addition), allRows(table.reduction)}),
        "Bitte tragen Sie ausschließlich dann Einzelwerte ein, wenn Sie auch eine Hinzurechnung der Investitionsabzugsbeträge nach § 7g Absatz 2 EStG eingegeben haben."};
}

// Only the additions make up the total; costs and reductions stay out of the sum.
RuleDefinition totalDiffers(const InvestmentDeductions& table) {
    return {
        totalDiffers(table.total, allRows(table.addition)),
        "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Hinzurechnung der Investitionsabzugsbeträge " +
            lawAndYear(table) + " stimmt nicht mit dem erklärten Summenwert überein."};
}

RuleDefinition rowIncomplete(const MethodChange& table) {
    return {notTogether(table.description, table.amount),
            "Die Bezeichnung und der Wert der Hinzurechnung/Abrechnung müssen gemeinsam angegeben werden."};
}

RuleDefinition totalMissing(const MethodChange& table) {
    return {
        totalMissing(table.total, {allRows(table.description), allRows(table.amount)}),
        "Bitte tragen Sie ausschließlich dann Einzelwerte ein, wenn Sie auch Hinzurechnungen und Abrechnungen bei Wechsel der Gewinnermittlungsart eingegeben haben."};
}

RuleDefinition totalDiffers(const MethodChange& table) {
    return {
        totalDiffers(table.total, allRows(table.amount)),
        "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Hinzurechnungen/Abrechnungen bei Wechsel der Gewinnermittlungsart stimmt nicht mit dem erklärten Summenwert überein."};
}

}  // namespace kalvo_77_2017
