/*
 * Checks the entries for other land rights in the asset register, with one condition and one
 * German message serving both a Euer rule and its AVSE twin. The checks start with the designation
 * of the single asset, then take the six amount columns one after the other, asking of each
 * whether its declared total is present and agrees with the rows. The last six pairs test the
 * closing value for presence, for entries that explain it and for its arithmetic. They do so
 * twice, through `eachAsset` for the single asset and through `classTotals` for the sums, so an
 * error in either is reported under its own number.
 */
#include "rules/shapes/assets.h"
#include "rules/shapes/twin_rules.h"

namespace kalvo_77_2017 {

// The condition names `sheet`, not `aveuer`, because the same expression has to hold for both
// annexes; a field that just one of them has can't be used here. In each pair the AVSE number is
// the Euer number plus 50000, as in 606502 and 656502, and a new pair should keep to that. Among
// the totals below, rows of 300 and 200 without a sum concern `totalMissing`, while a sum of 600
// concerns `totalDiffers`. For the closing value, 10000 at the beginning plus 2000 additions less
// 500 depreciation and 1500 disposals gives 10000, so an entry of 9500 concerns
// `closingValueDiffers`.
TWIN_RULES(
    Euer_606502, AVSE_656502, designationMissing(sheet.otherLandRights),
    "Bei der Einzelaufstellung bei \"Grundstücke und grundstücksgleiche Rechte: Andere (zum Beispiel grundstücksgleiche Rechte)\" ist jeweils die Gruppe/Bezeichnung des Wirtschaftsguts anzugeben.")

TWIN_RULES(
    Euer_606728, AVSE_656728, totalMissing(sheet.otherLandRights.cost),
    "Bei Grundstücke und grundstücksgleiche Rechte: Andere (zum Beispiel grundstücksgleiche Rechte): Anschaffungs-/Herstellungskosten/Einlagewert wurden Einzelwerte erklärt, die Summe (Anschaffungs-/Herstellungskosten/Einlagewert) wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607727, AVSE_657727, totalDiffers(sheet.otherLandRights.cost),
    "Die sich im Abschnitt \"Grundstücke und grundstücksgleiche Rechte\" aus den erklärten Einzelwerten rechnerisch ergebende Summe der Anschaffungskosten / der Herstellungskosten / des Einlagewertes anderer, zum Beispiel grundstücksgleicher Rechte, stimmt nicht mit dem erklärten Summenwert überein.")

TWIN_RULES(
    Euer_606729, AVSE_656729, totalMissing(sheet.otherLandRights.openingValue),
    "Bei Grundstücke und grundstücksgleiche Rechte: Andere (zum Beispiel grundstücksgleiche Rechte): Buchwert zu Beginn des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Buchwert zu Beginn des Gewinnermittlungszeitraums) wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607722, AVSE_657722, totalDiffers(sheet.otherLandRights.openingValue),
    "Die sich im Abschnitt \"Grundstücke und grundstücksgleiche Rechte\" aus den erklärten Einzelwerten rechnerisch ergebende Summe des Buchwerts zu Beginn des Gewinnermittlungszeitraums anderer, zum Beispiel grundstücksgleicher Rechte, stimmt nicht mit dem erklärten Summenwert überein.")

TWIN_RULES(
    Euer_606730, AVSE_656730, totalMissing(sheet.otherLandRights.additions),
    "Bei Grundstücke und grundstücksgleiche Rechte: Andere (zum Beispiel grundstücksgleiche Rechte): Zugänge wurden Einzelwerte erklärt, die Summe (Zugänge) wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607723, AVSE_657723, totalDiffers(sheet.otherLandRights.additions),
    "Die sich im Abschnitt \"Grundstücke und grundstücksgleiche Rechte\" aus den erklärten Einzelwerten rechnerisch ergebende Summe der Zugänge von anderen, zum Beispiel grundstücksgleichen Rechten, stimmt nicht mit dem erklärten Summenwert überein.")

TWIN_RULES(
    Euer_606737, AVSE_656737, totalMissing(sheet.otherLandRights.depreciation),
    "Bei Grundstücke und grundstücksgleiche Rechte: Andere (zum Beispiel grundstücksgleiche Rechte): AfA/Auflösungsbetrag wurden Einzelwerte erklärt, die Summe (AfA/Auflösungsbetrag) wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607728, AVSE_657728, totalDiffers(sheet.otherLandRights.depreciation),
    "Die sich im Abschnitt \"Grundstücke und grundstücksgleiche Rechte\" aus den erklärten Einzelwerten rechnerisch ergebende Summe der AfA / des Auflösungsbetrags von anderen, zum Beispiel grundstücksgleichen Rechten, stimmt nicht mit dem erklärten Summenwert überein.")

TWIN_RULES(
    Euer_606738, AVSE_656738, totalMissing(sheet.otherLandRights.disposals),
    "Bei Grundstücke und grundstücksgleiche Rechte: Andere (zum Beispiel grundstücksgleiche Rechte): Abgänge wurden Einzelwerte erklärt, die Summe (Abgänge) wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607725, AVSE_657725, totalDiffers(sheet.otherLandRights.disposals),
    "Die sich im Abschnitt \"Grundstücke und grundstücksgleiche Rechte\" aus den erklärten Einzelwerten rechnerisch ergebende Summe der Abgänge von anderen, zum Beispiel grundstücksgleichen Rechten, stimmt nicht mit dem erklärten Summenwert überein.")

TWIN_RULES(
    Euer_606739, AVSE_656739, totalMissing(sheet.otherLandRights.closingValue),
    "Bei Grundstücke und grundstücksgleiche Rechte: Andere (zum Beispiel grundstücksgleiche Rechte): Buchwert am Ende des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Buchwert am Ende des Gewinnermittlungszeitraums) wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607726, AVSE_657726, totalDiffers(sheet.otherLandRights.closingValue),
    "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und grundstücksgleiche Rechte: Andere (zum Beispiel grundstücksgleiche Rechte): Buchwert am Ende des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert überein.")

TWIN_RULES(
    Euer_609533, AVSE_659533, closingValueMissing(eachAsset(sheet.otherLandRights)),
    "Es wurde der Buchwert zu Beginn des Gewinnermittlungszeitraums und/oder die Zugänge und/oder die AfA / der Auflösungsbetrag und/oder die Abgänge erklärt, der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für grundstücksgleiche Rechte wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_609534, AVSE_659534, closingValueUnexplained(eachAsset(sheet.otherLandRights)),
    "Es wurde der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für grundstücksgleiche Rechte angegeben, es wurden jedoch keine Angaben zum Buchwert zu Beginn des Gewinnermittlungszeitraums, zu den Zugängen, zur AfA / zum Auflösungsbetrag und zu den Abgängen getätigt.")
TWIN_RULES(
    Euer_608115, AVSE_658115, closingValueDiffers(eachAsset(sheet.otherLandRights)),
    "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für grundstücksgleiche Rechte entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - AfA/Auflösungsbetrag - Abgänge).")

TWIN_RULES(
    Euer_609505, AVSE_659505, closingValueMissing(classTotals(sheet.otherLandRights)),
    "Es wurde die Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums und/oder die Summe der Zugänge und/oder die Summe der AfA / des Auflösungsbetrages und/oder die Summe der Abgänge erklärt, die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für grundstücksgleiche Rechte wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_609506, AVSE_659506, closingValueUnexplained(classTotals(sheet.otherLandRights)),
    "Es wurde die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für grundstücksgleiche Rechte angegeben, es wurden jedoch keine Angaben zur Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums, der Summe der Zugänge, der Summe der AfA / des Auflösungsbetrages und der Summe der Abgänge getätigt.")
TWIN_RULES(
    Euer_608015, AVSE_658015, closingValueDiffers(classTotals(sheet.otherLandRights)),
    "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für grundstücksgleiche Rechte entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - AfA/Auflösungsbetrag (Summe) - Abgänge (Summe)).")

}  // namespace kalvo_77_2017
