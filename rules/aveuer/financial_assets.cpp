#include "rules/shapes/assets.h"
#include "rules/shapes/statement.h"
#include "rules/shapes/twin_rules.h"

namespace kalvo_77_2017 {

// Shares in companies

TWIN_RULES(
    Euer_606510, AVSE_656510, designationMissing(sheet.companyShares),
    "Bei der Einzelaufstellung bei \"Finanzanlagen: Anteile an Unternehmen\" ist jeweils die Gruppe/Bezeichnung des Wirtschaftsguts anzugeben.")

TWIN_RULES(
    Euer_606911, AVSE_656911, totalMissing(sheet.companyShares.cost),
    "Bei Finanzanlagen: Anteile an Unternehmen: Anschaffungs-/Herstellungskosten/Einlagewert wurden Einzelwerte erklärt, die Summe (Anschaffungs-/Herstellungskosten/Einlagewert) wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607807, AVSE_657807, totalDiffers(sheet.companyShares.cost),
    "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Finanzanlagen: Anteile an Unternehmen: Anschaffungs-/Herstellungskosten/Einlagewert stimmt nicht mit dem erklärten Summenwert überein.")

TWIN_RULES(
    Euer_606912, AVSE_656912, totalMissing(sheet.companyShares.openingValue),
    "Bei Finanzanlagen: Anteile an Unternehmen: Buchwert zu Beginn des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Buchwert zu Beginn des Gewinnermittlungszeitraums) wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607802, AVSE_657802, totalDiffers(sheet.companyShares.openingValue),
    "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Finanzanlagen: Anteile an Unternehmen: Buchwert zu Beginn des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert überein.")

TWIN_RULES(
    Euer_606913, AVSE_656913, totalMissing(sheet.companyShares.additions),
    "Bei Finanzanlagen: Anteile an Unternehmen: Zugänge wurden Einzelwerte erklärt, die Summe (Zugänge) wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607803, AVSE_657803, totalDiffers(sheet.companyShares.additions),
    "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Finanzanlagen: Anteile an Unternehmen: Zugänge stimmt nicht mit dem erklärten Summenwert überein.")

TWIN_RULES(
    Euer_606914, AVSE_656914, totalMissing(sheet.companyShares.disposals),
    "Bei Finanzanlagen: Anteile an Unternehmen: Abgänge wurden Einzelwerte erklärt, die Summe (Abgänge) wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607804, AVSE_657804, totalDiffers(sheet.companyShares.disposals),
    "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Finanzanlagen: Anteile an Unternehmen: Abgänge stimmt nicht mit dem erklärten Summenwert überein.")

TWIN_RULES(
    Euer_606915, AVSE_656915, totalMissing(sheet.companyShares.closingValue),
    "Bei Finanzanlagen: Anteile an Unternehmen: Buchwert am Ende des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Buchwert am Ende des Gewinnermittlungszeitraums) wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607805, AVSE_657805, totalDiffers(sheet.companyShares.closingValue),
    "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Finanzanlagen: Anteile an Unternehmen: Buchwert am Ende des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert überein.")

TWIN_RULES(
    Euer_609549, AVSE_659549, closingValueMissing(eachAsset(sheet.companyShares)),
    "Es wurde der Buchwert zu Beginn des Gewinnermittlungszeitraums und/oder die Zugänge und/oder die Abgänge erklärt, der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für Anteile an Unternehmen, deren Erträge dem Halbeinkünfteverfahren unterliegen, wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_609550, AVSE_659550, closingValueUnexplained(eachAsset(sheet.companyShares)),
    "Es wurde der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für Anteile an Unternehmen, deren Erträge dem Halbeinkünfteverfahren unterliegen, angegeben, es wurden jedoch keine Angaben zum Buchwert zu Beginn des Gewinnermittlungszeitraums, zu den Zugängen und zu den Abgängen getätigt.")
TWIN_RULES(
    Euer_608170, AVSE_658170, closingValueDiffers(eachAsset(sheet.companyShares)),
    "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für Anteile an Unternehmen, deren Erträge dem Halbeinkünfteverfahren unterliegen, entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - Abgänge).")

TWIN_RULES(
    Euer_609523, AVSE_659523, closingValueMissing(classTotals(sheet.companyShares)),
    "Es wurde die Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums und/oder die Summe der Zugänge und/oder die Summe der Abgänge erklärt, die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Anteile an Unternehmen, deren Erträge dem Halbeinkünfteverfahren unterliegen, wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_609524, AVSE_659524, closingValueUnexplained(classTotals(sheet.companyShares)),
    "Es wurde die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Anteile an Unternehmen, deren Erträge dem Halbeinkünfteverfahren unterliegen, angegeben, es wurden jedoch keine Angaben zur Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums, der Summe der Zugänge und der Summe der Abgänge getätigt.")
TWIN_RULES(
    Euer_608070, AVSE_658070, closingValueDiffers(classTotals(sheet.companyShares)),
    "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Anteile an Unternehmen, deren Erträge dem Halbeinkünfteverfahren unterliegen, entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - Abgänge (Summe)).")

// This rule has no twin for the Anlage AVSE.
RULE(
    Euer_600649,
    allFilled(aveuer.companyShares.disposals.total) && number(aveuer.companyShares.disposals.total) > 0_n &&
        noneFilled(euer.partialIncomeTotal, euer.partialIncomeCorrection),
    "Es liegen Eintragungen zum Anlagenabgang bei Unternehmensanteilen vor, deren Erträge dem Teileinkünfteverfahren oder § 8b KStG unterliegen (Anlage AVEÜR, Summe der Abgänge von Anteilen an Unternehmen et cetera). Jedoch wurde in der Anlage EÜR keine Eintragung zur Korrektur des Gewinns, für bereits berücksichtigte Beträge für die das Teileinkünfteverfahren oder § 8b KStG gilt, gemacht.")

// Other financial assets

TWIN_RULES(
    Euer_606512, AVSE_656512, designationMissing(sheet.otherFinancialAssets),
    "Bei der Einzelaufstellung bei \"Finanzanlagen: Andere\" ist jeweils die Gruppe/Bezeichnung des Wirtschaftsguts anzugeben.")

TWIN_RULES(
    Euer_606931, AVSE_656931, totalMissing(sheet.otherFinancialAssets.cost),
    "Bei Finanzanlagen: Andere: Anschaffungs-/Herstellungskosten/Einlagewert wurden Einzelwerte erklärt, die Summe (Anschaffungs-/Herstellungskosten/Einlagewert) wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607816, AVSE_657816, totalDiffers(sheet.otherFinancialAssets.cost),
    "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Finanzanlagen: Andere: Anschaffungs-/Herstellungskosten/Einlagewert stimmt nicht mit dem erklärten Summenwert überein.")

TWIN_RULES(
    Euer_606932, AVSE_656932, totalMissing(sheet.otherFinancialAssets.openingValue),
    "Bei Finanzanlagen: Andere: Buchwert zu Beginn des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Buchwert zu Beginn des Gewinnermittlungszeitraums) wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607812, AVSE_657812, totalDiffers(sheet.otherFinancialAssets.openingValue),
    "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Finanzanlagen: Andere: Buchwert zu Beginn des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert überein.")

TWIN_RULES(
    Euer_606933, AVSE_656933, totalMissing(sheet.otherFinancialAssets.additions),
    "Bei Finanzanlagen: Andere: Zugänge wurden Einzelwerte erklärt, die Summe (Zugänge) wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607813, AVSE_657813, totalDiffers(sheet.otherFinancialAssets.additions),
    "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Finanzanlagen: Andere: Zugänge stimmt nicht mit dem erklärten Summenwert überein.")

TWIN_RULES(
    Euer_606934, AVSE_656934, totalMissing(sheet.otherFinancialAssets.disposals),
    "Bei Finanzanlagen: Andere: Abgänge wurden Einzelwerte erklärt, die Summe (Abgänge) wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607814, AVSE_657814, totalDiffers(sheet.otherFinancialAssets.disposals),
    "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Finanzanlagen: Andere: Abgänge stimmt nicht mit dem erklärten Summenwert überein.")

TWIN_RULES(
    Euer_606935, AVSE_656935, totalMissing(sheet.otherFinancialAssets.closingValue),
    "Bei Finanzanlagen: Andere: Buchwert am Ende des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Buchwert am Ende des Gewinnermittlungszeitraums) wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607815, AVSE_657815, totalDiffers(sheet.otherFinancialAssets.closingValue),
    "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Finanzanlagen: Andere: Buchwert am Ende des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert überein.")

TWIN_RULES(
    Euer_609551, AVSE_659551, closingValueMissing(eachAsset(sheet.otherFinancialAssets)),
    "Es wurde der Buchwert zu Beginn des Gewinnermittlungszeitraums und/oder die Zugänge und/oder die Abgänge erklärt, der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für andere Finanzanlagen wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_609552, AVSE_659552, closingValueUnexplained(eachAsset(sheet.otherFinancialAssets)),
    "Es wurde der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für andere Finanzanlagen angegeben, es wurden jedoch keine Angaben zum Buchwert zu Beginn des Gewinnermittlungszeitraums, zu den Zugängen und zu den Abgängen getätigt.")
TWIN_RULES(
    Euer_608175, AVSE_658175, closingValueDiffers(eachAsset(sheet.otherFinancialAssets)),
    "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für andere Finanzanlagen entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - Abgänge).")

TWIN_RULES(
    Euer_609525, AVSE_659525, closingValueMissing(classTotals(sheet.otherFinancialAssets)),
    "Es wurde die Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums und/oder die Summe der Zugänge und/oder die Summe der Abgänge erklärt, die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für andere Finanzanlagen wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_609526, AVSE_659526, closingValueUnexplained(classTotals(sheet.otherFinancialAssets)),
    "Es wurde die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für andere Finanzanlagen angegeben, es wurden jedoch keine Angaben zur Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums, der Summe der Zugänge und der Summe der Abgänge getätigt.")
TWIN_RULES(
    Euer_608075, AVSE_658075, closingValueDiffers(classTotals(sheet.otherFinancialAssets)),
    "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für andere Finanzanlagen entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - Abgänge (Summe)).")

}  // namespace kalvo_77_2017
