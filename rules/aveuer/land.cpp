/*
 * Declares the plausibility checks for land, covering designations, column totals and the closing
 * book value, both per asset and for the class totals. Most entries use TWIN_RULES, where one
 * condition on sheet and one message serve an Euer and an AVSE rule. Two per-asset closing value
 * checks are instead written as separate RULE entries, because their texts differ between the two
 * forms; these name aveuer.land or avse.land directly in place of sheet. The AVSE halves take
 * their text from the two shared constants, which the twin rules on the class totals use as well.
 */
#include "rules/shapes/assets.h"
#include "rules/shapes/twin_rules.h"

namespace kalvo_77_2017 {
namespace {

// The Anlage AVSE says the same of a single asset as of the totals.
constexpr const char* landTotalMissingMessage =
    "Es wurde die Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums und/oder die Summe der Zugänge und/oder die Summe der Abgänge erklärt, die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für den Grund und Boden wurde jedoch nicht angegeben.";
// Three rules show this text: Euer_609502 and AVSE_659502 for the class totals, and AVSE_659530
// for a single asset. Rewording it therefore changes all three, while Euer_609530 keeps its own
// literal that speaks of one book value and not of sums. It describes a closing value declared
// with nothing to derive it from, for example 55000 at the end of the period but no opening value,
// additions or disposals. The constant above covers the reverse case, where some of those amounts
// are declared and the closing value is absent.
constexpr const char* landTotalUnexplainedMessage =
    "Es wurde die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für den Grund und Boden angegeben, es wurden jedoch keine Angaben zur Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums, der Summe der Zugänge und der Summe der Abgänge getätigt.";

}  // namespace

// Land has no AfA term, neither as a column check below nor in the closing value messages, so the
// expected figure is opening value + additions - disposals: 50000 + 10000 - 5000 gives 55000, and
// a declared 54000 would not match. Of the three per-asset closing value checks, only
// closingValueDiffers can stay a TWIN_RULES entry, as its text is the same for both forms. The
// other two need one RULE per form, so a change to their condition has to be made in both entries
// to keep the Euer and AVSE rules alike.
TWIN_RULES(
    Euer_606500, AVSE_656500, designationMissing(sheet.land),
    "Bei der Einzelaufstellung bei \"Grundstücke und grundstücksgleiche Rechte: Grund und Boden\" ist jeweils die Gruppe/Bezeichnung des Wirtschaftsguts anzugeben.")

TWIN_RULES(
    Euer_607700, AVSE_657700, totalMissing(sheet.land.cost),
    "Bei Grundstücke und grundstücksgleiche Rechte: Grund und Boden: Anschaffungs-/Herstellungskosten/Einlagewert wurden Einzelwerte erklärt, die Summe wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607707, AVSE_657707, totalDiffers(sheet.land.cost),
    "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und grundstücksgleiche Rechte: Grund und Boden: Anschaffungs-/Herstellungskosten/Einlagewert stimmt nicht mit dem erklärten Summenwert überein.")

TWIN_RULES(
    Euer_606700, AVSE_656700, totalMissing(sheet.land.openingValue),
    "Bei Grundstücke und grundstücksgleiche Rechte: Grund und Boden: Buchwert zu Beginn des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Buchwert zu Beginn des Gewinnermittlungszeitraums) wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607702, AVSE_657702, totalDiffers(sheet.land.openingValue),
    "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und grundstücksgleiche Rechte: Grund und Boden: Buchwert zu Beginn des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert überein.")

TWIN_RULES(
    Euer_606707, AVSE_656707, totalMissing(sheet.land.additions),
    "Bei Grundstücke und grundstücksgleiche Rechte: Grund und Boden: Zugänge wurden Einzelwerte erklärt, die Summe (Zugänge) wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607703, AVSE_657703, totalDiffers(sheet.land.additions),
    "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und grundstücksgleiche Rechte: Grund und Boden: Zugänge stimmt nicht mit dem erklärten Summenwert überein.")

TWIN_RULES(
    Euer_606708, AVSE_656708, totalMissing(sheet.land.disposals),
    "Bei Grundstücke und grundstücksgleiche Rechte: Grund und Boden: Abgänge wurden Einzelwerte erklärt, die Summe (Abgänge) wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607705, AVSE_657705, totalDiffers(sheet.land.disposals),
    "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und grundstücksgleiche Rechte: Grund und Boden: Abgänge stimmt nicht mit dem erklärten Summenwert überein.")

TWIN_RULES(
    Euer_606709, AVSE_656709, totalMissing(sheet.land.closingValue),
    "Bei Grundstücke und grundstücksgleiche Rechte: Grund und Boden: Buchwert am Ende des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Buchwert am Ende des Gewinnermittlungszeitraums) wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607706, AVSE_657706, totalDiffers(sheet.land.closingValue),
    "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und grundstücksgleiche Rechte: Grund und Boden: Buchwert am Ende des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert überein.")

RULE(
    Euer_609529, closingValueMissing(eachAsset(aveuer.land)),
    "Es wurde der Buchwert zu Beginn des Gewinnermittlungszeitraums und/oder die Zugänge und/oder die Abgänge erklärt, der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für den Grund und Boden wurde jedoch nicht angegeben.")
RULE(AVSE_659529, closingValueMissing(eachAsset(avse.land)), landTotalMissingMessage)
RULE(
    Euer_609530, closingValueUnexplained(eachAsset(aveuer.land)),
    "Es wurde der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für den Grund und Boden angegeben, es wurden jedoch keine Angaben zum Buchwert zu Beginn des Gewinnermittlungszeitraums, zu den Zugängen und zu den Abgängen getätigt.")
RULE(AVSE_659530, closingValueUnexplained(eachAsset(avse.land)), landTotalUnexplainedMessage)
TWIN_RULES(
    Euer_608106, AVSE_658106, closingValueDiffers(eachAsset(sheet.land)),
    "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für den Grund und Boden entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - Abgänge).")

TWIN_RULES(Euer_609501, AVSE_659501, closingValueMissing(classTotals(sheet.land)), landTotalMissingMessage)
TWIN_RULES(Euer_609502, AVSE_659502, closingValueUnexplained(classTotals(sheet.land)), landTotalUnexplainedMessage)
TWIN_RULES(
    Euer_608006, AVSE_658006, closingValueDiffers(classTotals(sheet.land)),
    "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für den Grund und Boden entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - Abgänge (Summe)).")

}  // namespace kalvo_77_2017
