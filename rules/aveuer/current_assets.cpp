/*
 * Checks the itemised list of current assets on both forms. The rules work in layers: each asset
 * needs a designation, each amount column needs a total that agrees with its single values, and
 * the closing value has to follow from the other columns. That last test runs once per asset
 * through eachAsset and once on the totals through classTotals, so a mistake in the totals is
 * reported even if the single assets are consistent. The formula is cost plus additions minus
 * disposals, with no opening value and no depreciation: 100 + 30 - 20 gives 110.
 */
#include "rules/shapes/assets.h"
#include "rules/shapes/twin_rules.h"

namespace kalvo_77_2017 {

// Every pair in this group shares one condition and one text, so an edit reaches both forms at
// once; the AVSE number is the Euer number plus 50000, as in 606513 and 656513. This rule looks at
// the designations, while the following ones look at amounts. For each column, one rule covers a
// total left out and another a total that disagrees: two assets costing 100 and 50 call for a
// total of 150, so an empty total falls to Euer_606941 and an entered 140 to Euer_607825. A new
// amount column needs both rules, and a place in the closing value formula if it changes the
// value.
TWIN_RULES(
    Euer_606513, AVSE_656513, designationMissing(sheet.currentAssets),
    "Bei der Einzelaufstellung bei \"Umlaufvermögen\" ist jeweils die Gruppe/Bezeichnung des Wirtschaftsguts anzugeben.")

TWIN_RULES(
    Euer_606941, AVSE_656941, totalMissing(sheet.currentAssets.cost),
    "Bei Umlaufvermögen: Anschaffungs-/Herstellungskosten/Einlagewert wurden Einzelwerte erklärt, die Summe (Anschaffungs-/Herstellungskosten/Einlagewert) wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607825, AVSE_657825, totalDiffers(sheet.currentAssets.cost),
    "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Umlaufvermögen: Anschaffungs-/Herstellungskosten/Einlagewert stimmt nicht mit dem erklärten Summenwert überein.")

TWIN_RULES(Euer_606942, AVSE_656942, totalMissing(sheet.currentAssets.additions),
           "Bei Umlaufvermögen: Zugänge wurden Einzelwerte erklärt, die Summe (Zugänge) wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607822, AVSE_657822, totalDiffers(sheet.currentAssets.additions),
    "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Umlaufvermögen: Zugänge stimmt nicht mit dem erklärten Summenwert überein.")

TWIN_RULES(Euer_606943, AVSE_656943, totalMissing(sheet.currentAssets.disposals),
           "Bei Umlaufvermögen: Abgänge wurden Einzelwerte erklärt, die Summe (Abgänge) wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607823, AVSE_657823, totalDiffers(sheet.currentAssets.disposals),
    "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Umlaufvermögen: Abgänge stimmt nicht mit dem erklärten Summenwert überein.")

TWIN_RULES(
    Euer_606944, AVSE_656944, totalMissing(sheet.currentAssets.closingValue),
    "Bei Umlaufvermögen: Buchwert am Ende des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Buchwert am Ende des Gewinnermittlungszeitraums) wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607824, AVSE_657824, totalDiffers(sheet.currentAssets.closingValue),
    "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Umlaufvermögen: Buchwert am Ende des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert überein.")

TWIN_RULES(
    Euer_609553, AVSE_659553, closingValueMissing(eachAsset(sheet.currentAssets)),
    "Es wurden Anschaffungs-/Herstellungskosten/Einlagewerte und/oder Zugänge und/oder Abgänge erklärt, der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für das gesondert auszuweisende Umlaufvermögen wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_609554, AVSE_659554, closingValueUnexplained(eachAsset(sheet.currentAssets)),
    "Es wurde der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für das gesondert auszuweisende Umlaufvermögen angegeben, es wurden jedoch keine Angaben zu Anschaffungs-/Herstellungskosten/Einlagewert, zu den Zugängen und zu den Abgängen getätigt.")
TWIN_RULES(
    Euer_608180, AVSE_658180, closingValueDiffers(eachAsset(sheet.currentAssets)),
    "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für das gesondert auszuweisende Umlaufvermögen entspricht nicht dem sich rechnerisch ergebenden Wert (Anschaffungs-/Herstellungskosten/Einlagewert + Zugänge - Abgänge).")

TWIN_RULES(
    Euer_609527, AVSE_659527, closingValueMissing(classTotals(sheet.currentAssets)),
    "Es wurde die Summe der Anschaffungs-/Herstellungskosten / des Einlagewertes und/oder die Summe der Zugänge und/oder die Summe der Abgänge erklärt, die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für das Umlaufvermögen wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_609528, AVSE_659528, closingValueUnexplained(classTotals(sheet.currentAssets)),
    "Es wurde die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für das Umlaufvermögen angegeben, es wurden jedoch keine Angaben zur Summe der Anschaffungs-/Herstellungskosten / des Einlagewertes, der Summe der Zugänge und der Summe der Abgänge getätigt.")
TWIN_RULES(
    Euer_608080, AVSE_658080, closingValueDiffers(classTotals(sheet.currentAssets)),
    "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für das gesondert auszuweisende Umlaufvermögen entspricht nicht dem sich rechnerisch ergebenden Wert (Anschaffungs-/Herstellungskosten/Einlagewert (Summe) + Zugänge (Summe) - Abgänge (Summe)).")

}  // namespace kalvo_77_2017
