/*
 * Declares the plausibility rules for buildings in the list of assets, each as a pair of ids
 * sharing one condition and one message. Going by the messages, the rules first ask for a
 * designation, then compare each of six columns with its declared total, and last test the closing
 * value, once per asset and once on the totals. The closing value is to equal opening value plus
 * additions minus depreciation minus disposals: 100000 + 20000 - 5000 - 0 gives 115000. Cost has
 * no part in that sum.
 */
#include "rules/shapes/assets.h"
#include "rules/shapes/twin_rules.h"

namespace kalvo_77_2017 {

// The AVSE id is the Euer id plus 50000 in each pair here, as in 606501 and 656501. The numbers do
// not otherwise follow the columns: 606717 reports a missing total of the opening values, while
// 607717 reports a differing total of the costs. Take an id from its own entry and never derive it
// from a neighbour. The name sheet is not declared in these rules and has to come from the macro.
// The condition describes the faulty case, so the message appears when it is met.
TWIN_RULES(
    Euer_606501, AVSE_656501, designationMissing(sheet.buildings),
    "Bei der Einzelaufstellung bei \"Grundstücke und grundstücksgleiche Rechte: Gebäude\" ist jeweils die Gruppe/Bezeichnung des Wirtschaftsguts anzugeben.")

TWIN_RULES(
    Euer_606710, AVSE_656710, totalMissing(sheet.buildings.cost),
    "Bei Grundstücke und grundstücksgleiche Rechte: Gebäude: Anschaffungs-/Herstellungskosten/Einlagewert wurden Einzelwerte erklärt, die Summe (Anschaffungs-/Herstellungskosten/Einlagewert) wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607717, AVSE_657717, totalDiffers(sheet.buildings.cost),
    "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und grundstücksgleiche Rechte: Gebäude: Anschaffungs-/Herstellungskosten/Einlagewert stimmt nicht mit dem erklärten Summenwert überein.")

TWIN_RULES(
    Euer_606717, AVSE_656717, totalMissing(sheet.buildings.openingValue),
    "Bei Grundstücke und grundstücksgleiche Rechte: Gebäude: Buchwert zu Beginn des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Buchwert zu Beginn des Gewinnermittlungszeitraums) wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607712, AVSE_657712, totalDiffers(sheet.buildings.openingValue),
    "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und grundstücksgleiche Rechte: Gebäude: Buchwert zu Beginn des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert überein.")

TWIN_RULES(
    Euer_606718, AVSE_656718, totalMissing(sheet.buildings.additions),
    "Bei Grundstücke und grundstücksgleiche Rechte: Gebäude: Zugänge wurden Einzelwerte erklärt, die Summe (Zugänge) wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607713, AVSE_657713, totalDiffers(sheet.buildings.additions),
    "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und grundstücksgleiche Rechte: Gebäude: Zugänge stimmt nicht mit dem erklärten Summenwert überein.")

TWIN_RULES(
    Euer_606719, AVSE_656719, totalMissing(sheet.buildings.depreciation),
    "Bei Grundstücke und grundstücksgleiche Rechte: Gebäude: AfA/Auflösungsbetrag wurden Einzelwerte erklärt, die Summe (AfA/Auflösungsbetrag) wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607718, AVSE_657718, totalDiffers(sheet.buildings.depreciation),
    "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und grundstücksgleiche Rechte: Gebäude: AfA/Auflösungsbetrag stimmt nicht mit dem erklärten Summenwert überein.")

TWIN_RULES(
    Euer_606720, AVSE_656720, totalMissing(sheet.buildings.disposals),
    "Bei Grundstücke und grundstücksgleiche Rechte: Gebäude: Abgänge wurden Einzelwerte erklärt, die Summe (Abgänge) wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607715, AVSE_657715, totalDiffers(sheet.buildings.disposals),
    "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und grundstücksgleiche Rechte: Gebäude: Abgänge stimmt nicht mit dem erklärten Summenwert überein.")

TWIN_RULES(
    Euer_606727, AVSE_656727, totalMissing(sheet.buildings.closingValue),
    "Bei Grundstücke und grundstücksgleiche Rechte: Gebäude: Buchwert am Ende des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Buchwert am Ende des Gewinnermittlungszeitraums) wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607716, AVSE_657716, totalDiffers(sheet.buildings.closingValue),
    "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und grundstücksgleiche Rechte: Gebäude: Buchwert am Ende des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert überein.")

TWIN_RULES(
    Euer_609531, AVSE_659531, closingValueMissing(eachAsset(sheet.buildings)),
    "Es wurde der Buchwert zu Beginn des Gewinnermittlungszeitraums und/oder die Zugänge und/oder die AfA / der Auflösungsbetrag und/oder die Abgänge erklärt, der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für Gebäude wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_609532, AVSE_659532, closingValueUnexplained(eachAsset(sheet.buildings)),
    "Es wurde der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für Gebäude angegeben, es wurden jedoch keine Angaben zum Buchwert zu Beginn des Gewinnermittlungszeitraums, zu den Zugängen, zur AfA / zum Auflösungsbetrag und zu den Abgängen getätigt.")
TWIN_RULES(
    Euer_608110, AVSE_658110, closingValueDiffers(eachAsset(sheet.buildings)),
    "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für Gebäude entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - AfA/Auflösungsbetrag - Abgänge).")

TWIN_RULES(
    Euer_609503, AVSE_659503, closingValueMissing(classTotals(sheet.buildings)),
    "Es wurde die Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums und/oder die Summe der Zugänge und/oder die Summe der AfA / des Auflösungsbetrages und/oder die Summe der Abgänge erklärt, die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Gebäude wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_609504, AVSE_659504, closingValueUnexplained(classTotals(sheet.buildings)),
    "Es wurde die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Gebäude angegeben, es wurden jedoch keine Angaben zur Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums, der Summe der Zugänge, der Summe der AfA / des Auflösungsbetrages und der Summe der Abgänge getätigt.")
TWIN_RULES(
    Euer_608010, AVSE_658010, closingValueDiffers(classTotals(sheet.buildings)),
    "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Gebäude entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - AfA/Auflösungsbetrag (Summe) - Abgänge (Summe)).")

}  // namespace kalvo_77_2017
