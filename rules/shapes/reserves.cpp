/*
 * Checks the columns of formed and released reserves against their declared totals, and the
 * compensating item against its release and its proceeds. Each column has one function that lists
 * its lines, and its three rules share that list. At most one of the three fires for a column,
 * since each needs a different combination of filled total and filled lines.
 */
#include "rules/shapes/reserves.h"

#include <string>

#include "rules/shapes/totals.h"

namespace kalvo_77_2017 {
namespace {

using namespace std::string_literals;

// A field added here enters the missing-total, missing-lines and difference rules of the column at
// once.
Fields formationLines(const Statement& form) {
    return {form.reserveFormed, form.hiddenReservesTransferred, form.compensatingItemFormed};
}

// Transferred hidden reserves have no counterpart here, so this column has two lines against
// three.
Fields releaseLines(const Statement& form) {
    return {form.reserveReleased, form.compensatingItemReleased};
}

}  // namespace

RuleDefinition formationTotalMissing(const Statement& form) {
    return {
        totalMissing(form.formationTotal, formationLines(form)),
        "Es wurden Einzelwerte zu Bildung/Übertragung der Rücklagen, stillen Reserven und Ausgleichsposten angegeben, die Gesamtsumme (Bildung/Übertrag) wurde jedoch nicht erklärt."};
}

RuleDefinition formationLinesMissing(const Statement& form) {
    return {
        partsMissing(form.formationTotal, formationLines(form)),
        "Es wurde die Gesamtsumme der Bildung/Übertragung der Rücklagen, stillen Reserven und Ausgleichsposten angegeben, aber keine Einzelwerte zur Berechnung der Gesamtsumme."};
}

RuleDefinition formationTotalDiffers(const Statement& form) {
    return {
        totalDiffers(form.formationTotal, formationLines(form)),
        "Der als Gesamtsumme der Bildung/Übertragung der Rücklagen, stillen Reserven und Ausgleichsposten berechnete Wert entspricht nicht der Summe der Einzelwerte."};
}

RuleDefinition releaseTotalMissing(const Statement& form) {
    return {
        totalMissing(form.releaseTotal, releaseLines(form)),
        "Es wurden Einzelwerte zu Rücklagen und Ausgleichsposten nach § 4g EStG angegeben, die Gesamtsumme (Auflösung) wurde jedoch nicht erklärt."};
}

RuleDefinition releaseLinesMissing(const Statement& form) {
    return {
        partsMissing(form.releaseTotal, releaseLines(form)),
        "Es wurde die Gesamtsumme (Auflösung) der Rücklagen und Ausgleichsposten nach § 4g EStG angegeben, aber keine Einzelwerte."};
}

RuleDefinition releaseTotalDiffers(const Statement& form) {
    return {
        totalDiffers(form.releaseTotal, releaseLines(form)),
        "Der als Gesamtsumme (Auflösung) Rücklagen und Ausgleichsposten nach § 4g EStG eingetragene Wert entspricht nicht der Summe der Einzelwerte."};
}

// An item of 0 calls for no release. Once a release is filled in, its size is a matter for
// `compensatingItemReleasedTooLittle`.
RuleDefinition compensatingItemNotReleased(const Statement& form) {
    return {
        allFilled(form.compensatingItemFormed) && number(form.compensatingItemFormed) > 0_n &&
            noneFilled(form.compensatingItemReleased),
        "Es wurde ein Ausgleichsposten nach § 4g EStG gebildet, ein Auflösungsbetrag wurde jedoch nicht angegeben."};
}

// One cent of tolerance is taken off the fifth: for an item of 1000 the limit is 199.99, so a
// release of 199.99 passes and 199.98 is reported. An empty release is left to
// `compensatingItemNotReleased`.
RuleDefinition compensatingItemReleasedTooLittle(const Statement& form) {
    return {
        allFilled(form.compensatingItemFormed, form.compensatingItemReleased) &&
            number(form.compensatingItemReleased) < number(form.compensatingItemFormed) * 0.20_n - 0.01_n,
        "Es wurde ein Ausgleichsposten nach § 4g EStG gebildet. Der Auflösungsbetrag beträgt jedoch nicht mindestens 20 Prozent vom angegebenen Ausgleichsposten (§ 4g Absatz 2 EStG)."};
}

// Empty proceeds raise nothing, because `exceeds` needs a filled limit. The `s` suffix makes the
// first piece a std::string; two C strings could not be joined with `+`. `incomeWord` fits the
// message to the main form or the Anlage SE.
RuleDefinition compensatingItemExceedsProceeds(const Statement& form) {
    return {
        exceeds(form.compensatingItemFormed, form.fixedAssetProceeds),
        "Es wurde ein Ausgleichsposten bei Entnahme nach § 4g EStG gebildet. Der Betrag übersteigt jedoch die erklärten "s +
            form.incomeWord + " aus der Veräußerung oder Entnahme von Anlagevermögen."};
}

}  // namespace kalvo_77_2017
