/*
 * Declares the plausibility checks for the intangible assets class, each check once for two rule
 * ids, one with the Euer prefix and one with AVSE. A TWIN_RULES entry joins both ids to one
 * condition, written against the placeholder name sheet, and to one German message, so an edit to
 * either changes both rules. The conditions first look at the asset list, then at each amount
 * column against its declared total, and last at the closing book value. That last group runs
 * twice over the same predicates, through eachAsset for single entries and through classTotals for
 * the declared sums. No calculation is written here; the entries only choose predicate, data and
 * text.
 */
#include "rules/shapes/assets.h"
#include "rules/shapes/twin_rules.h"

namespace kalvo_77_2017 {

// An entry without a group or designation is reported by this pair. The column checks below come
// in twos: totalMissing is for single values declared without a sum, totalDiffers for a sum that
// disagrees with them. With single values 300 and 200, no total belongs to the first and a total
// of 600 to the second. The cost column is checked only this way, since the closing value formula
// in the messages leaves it out: opening value + additions - AfA - disposals. With 1000 + 500 -
// 300 - 200 the expected closing value is 1000. Keep the wording of each message in step with
// eachAsset or classTotals in its condition.
TWIN_RULES(
    Euer_606515, AVSE_656515, designationMissing(sheet.intangibleAssets),
    "Bei der Einzelaufstellung bei \"Immaterielle Wirtschaftsgüter\" ist jeweils die Gruppe/Bezeichnung des Wirtschaftsguts anzugeben.")

TWIN_RULES(
    Euer_607861, AVSE_657861, totalMissing(sheet.intangibleAssets.cost),
    "Bei Immaterielle Wirtschaftsgüter: Anschaffungs-/Herstellungskosten/Einlagewerte wurden Einzelwerte erklärt, die Summe der Anschaffungs-/Herstellungskosten/Einlagewerte wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607862, AVSE_657862, totalDiffers(sheet.intangibleAssets.cost),
    "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Immaterielle Wirtschaftsgüter: Anschaffungs-/Herstellungskosten/Einlagewert stimmt nicht mit dem erklärten Summenwert (Anschaffungs-/Herstellungskosten/Einlagewert für immaterielle Wirtschaftsgüter) überein.")

TWIN_RULES(
    Euer_607863, AVSE_657863, totalMissing(sheet.intangibleAssets.openingValue),
    "Bei Immaterielle Wirtschaftsgüter: Buchwert zu Beginn des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe der Einzelwerte wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607864, AVSE_657864, totalDiffers(sheet.intangibleAssets.openingValue),
    "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Immaterielle Wirtschaftsgüter: Buchwert zu Beginn des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert (Buchwert zu Beginn des Gewinnermittlungszeitraums) überein.")

TWIN_RULES(
    Euer_607865, AVSE_657865, totalMissing(sheet.intangibleAssets.additions),
    "Bei Immaterielle Wirtschaftsgüter: Zugänge wurden Einzelwerte erklärt, die Summe der Einzelwerte wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607866, AVSE_657866, totalDiffers(sheet.intangibleAssets.additions),
    "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Immaterielle Wirtschaftsgüter: Zugänge stimmt nicht mit dem erklärten Summenwert (Zugänge) überein.")

TWIN_RULES(
    Euer_607867, AVSE_657867, totalMissing(sheet.intangibleAssets.depreciation),
    "Bei Immaterielle Wirtschaftsgüter: AfA/Auflösungsbetrag wurden Einzelwerte erklärt, die Summe der Einzelwerte wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607868, AVSE_657868, totalDiffers(sheet.intangibleAssets.depreciation),
    "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Immaterielle Wirtschaftsgüter: AfA/Auflösungsbetrag stimmt nicht mit dem erklärten Summenwert (AfA/Auflösungsbetrag) überein.")

TWIN_RULES(
    Euer_607869, AVSE_657869, totalMissing(sheet.intangibleAssets.disposals),
    "Bei Immaterielle Wirtschaftsgüter: Abgänge wurden Einzelwerte erklärt, die Summe der Einzelwerte wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607870, AVSE_657870, totalDiffers(sheet.intangibleAssets.disposals),
    "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Immaterielle Wirtschaftsgüter: Abgänge stimmt nicht mit dem erklärten Summenwert (Abgänge) überein.")

TWIN_RULES(
    Euer_607871, AVSE_657871, totalMissing(sheet.intangibleAssets.closingValue),
    "Bei Immaterielle Wirtschaftsgüter: Buchwert am Ende des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe der Einzelwerte wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607872, AVSE_657872, totalDiffers(sheet.intangibleAssets.closingValue),
    "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Immaterielle Wirtschaftsgüter: Buchwert am Ende des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert (Buchwert am Ende des Gewinnermittlungszeitraums) überein.")

TWIN_RULES(
    Euer_609539, AVSE_659539, closingValueMissing(eachAsset(sheet.intangibleAssets)),
    "Es wurde der Buchwert zu Beginn des Gewinnermittlungszeitraums und/oder die Zugänge und/oder die AfA / der Auflösungsbetrag und/oder die Abgänge erklärt, der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für die immateriellen Wirtschaftsgüter wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_609540, AVSE_659540, closingValueUnexplained(eachAsset(sheet.intangibleAssets)),
    "Es wurde der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für die immateriellen Wirtschaftsgüter angegeben, es wurden jedoch keine Angaben zum Buchwert zu Beginn des Gewinnermittlungszeitraums, zu den Zugängen, zur AfA / zum Auflösungsbetrag und zu den Abgängen getätigt.")
TWIN_RULES(
    Euer_608146, AVSE_658146, closingValueDiffers(eachAsset(sheet.intangibleAssets)),
    "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für die immateriellen Wirtschaftsgüter entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - AfA/Auflösungsbetrag - Abgänge).")

TWIN_RULES(
    Euer_609511, AVSE_659511, closingValueMissing(classTotals(sheet.intangibleAssets)),
    "Es wurde die Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums und/oder die Summe der Zugänge und/oder die Summe der AfA / des Auflösungsbetrages und/oder die Summe der Abgänge erklärt, die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für die immateriellen Wirtschaftsgüter wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_609512, AVSE_659512, closingValueUnexplained(classTotals(sheet.intangibleAssets)),
    "Es wurde die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für die immateriellen Wirtschaftsgüter angegeben, es wurden jedoch keine Angaben zur Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums, der Summe der Zugänge, der Summe der AfA / des Auflösungsbetrages und der Summe der Abgänge getätigt.")
TWIN_RULES(
    Euer_608046, AVSE_658046, closingValueDiffers(classTotals(sheet.intangibleAssets)),
    "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für die immateriellen Wirtschaftsgüter entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - AfA/Auflösungsbetrag (Summe) - Abgänge (Summe)).")

}  // namespace kalvo_77_2017
