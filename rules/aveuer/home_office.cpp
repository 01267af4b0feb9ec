#include "rules/shapes/assets.h"
#include "rules/shapes/twin_rules.h"

namespace kalvo_77_2017 {

// The share of the land

TWIN_RULES(
    Euer_606503, AVSE_656503, designationMissing(sheet.homeOfficeLand),
    "Bei der Einzelaufstellung bei \"Häusliches Arbeitszimmer: Anteil Grund und Boden\" ist jeweils die Gruppe/Bezeichnung des Wirtschaftsguts anzugeben.")

TWIN_RULES(
    Euer_606740, AVSE_656740, totalMissing(sheet.homeOfficeLand.cost),
    "Bei häusliches Arbeitszimmer: Anteil Grund und Boden: Anschaffungs-/Herstellungskosten/Einlagewert wurden Einzelwerte erklärt, die Summe (Anschaffungs-/Herstellungskosten/Einlagewert) wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607737, AVSE_657737, totalDiffers(sheet.homeOfficeLand.cost),
    "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei häusliches Arbeitszimmer: Anteil Grund und Boden: Anschaffungs-/Herstellungskosten/Einlagewert stimmt nicht mit dem erklärten Summenwert überein.")

TWIN_RULES(
    Euer_606747, AVSE_656747, totalMissing(sheet.homeOfficeLand.openingValue),
    "Bei häusliches Arbeitszimmer: Anteil Grund und Boden: Buchwert zu Beginn des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Buchwert zu Beginn des Gewinnermittlungszeitraums) wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607732, AVSE_657732, totalDiffers(sheet.homeOfficeLand.openingValue),
    "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei häusliches Arbeitszimmer: Anteil Grund und Boden: Buchwert zu Beginn des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert überein.")

TWIN_RULES(
    Euer_606748, AVSE_656748, totalMissing(sheet.homeOfficeLand.additions),
    "Bei häusliches Arbeitszimmer: Anteil Grund und Boden: Zugänge wurden Einzelwerte erklärt, die Summe (Zugänge) wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607733, AVSE_657733, totalDiffers(sheet.homeOfficeLand.additions),
    "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei häusliches Arbeitszimmer: Anteil Grund und Boden: Zugänge stimmt nicht mit dem erklärten Summenwert überein.")

TWIN_RULES(
    Euer_606749, AVSE_656749, totalMissing(sheet.homeOfficeLand.disposals),
    "Bei häusliches Arbeitszimmer: Anteil Grund und Boden: Abgänge wurden Einzelwerte erklärt, die Summe (Abgänge) wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607735, AVSE_657735, totalDiffers(sheet.homeOfficeLand.disposals),
    "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei häusliches Arbeitszimmer: Anteil Grund und Boden: Abgänge stimmt nicht mit dem erklärten Summenwert überein.")

TWIN_RULES(
    Euer_606750, AVSE_656750, totalMissing(sheet.homeOfficeLand.closingValue),
    "Bei häusliches Arbeitszimmer: Anteil Grund und Boden: Buchwert am Ende des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Buchwert am Ende des Gewinnermittlungszeitraums) wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607736, AVSE_657736, totalDiffers(sheet.homeOfficeLand.closingValue),
    "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei häusliches Arbeitszimmer: Anteil Grund und Boden: Buchwert am Ende des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert überein.")

TWIN_RULES(
    Euer_609535, AVSE_659535, closingValueMissing(eachAsset(sheet.homeOfficeLand)),
    "Es wurde der Buchwert zu Beginn des Gewinnermittlungszeitraums und/oder die Zugänge und/oder die Abgänge erklärt, der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für den Grund und Boden des häuslichen Arbeitszimmers wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_609536, AVSE_659536, closingValueUnexplained(eachAsset(sheet.homeOfficeLand)),
    "Es wurde der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für den Grund und Boden des häuslichen Arbeitszimmers angegeben, es wurden jedoch keine Angaben zum Buchwert zu Beginn des Gewinnermittlungszeitraums, zu den Zugängen und zu den Abgängen getätigt.")
TWIN_RULES(
    Euer_608121, AVSE_658121, closingValueDiffers(eachAsset(sheet.homeOfficeLand)),
    "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für den Grund und Boden des häuslichen Arbeitszimmers entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - Abgänge).")

TWIN_RULES(
    Euer_609507, AVSE_659507, closingValueMissing(classTotals(sheet.homeOfficeLand)),
    "Es wurde die Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums und/oder die Summe der Zugänge und/oder die Summe der Abgänge erklärt, die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für den Grund und Boden des häuslichen Arbeitszimmers wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_609508, AVSE_659508, closingValueUnexplained(classTotals(sheet.homeOfficeLand)),
    "Es wurde die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für den Grund und Boden des häuslichen Arbeitszimmers angegeben, es wurden jedoch keine Angaben zur Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums, der Summe der Zugänge und der Summe der Abgänge getätigt.")
TWIN_RULES(
    Euer_608021, AVSE_658021, closingValueDiffers(classTotals(sheet.homeOfficeLand)),
    "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für den Grund und Boden des häuslichen Arbeitszimmers entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - Abgänge(Summe)).")

// The part of the building

TWIN_RULES(
    Euer_606504, AVSE_656504, designationMissing(sheet.homeOfficeBuilding),
    "Bei der Einzelaufstellung bei \"Häusliches Arbeitszimmer: Gebäudeteil\" ist jeweils die Gruppe/Bezeichnung des Wirtschaftsguts anzugeben.")

TWIN_RULES(
    Euer_606757, AVSE_656757, totalMissing(sheet.homeOfficeBuilding.cost),
    "Bei häusliches Arbeitszimmer: Gebäudeteil: Anschaffungs-/Herstellungskosten/Einlagewert wurden Einzelwerte erklärt, die Summe (Anschaffungs-/Herstellungskosten/Einlagewert) wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607747, AVSE_657747, totalDiffers(sheet.homeOfficeBuilding.cost),
    "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Häusliches Arbeitszimmer: Gebäudeteil: Anschaffungs-/Herstellungskosten/Einlagewert stimmt nicht mit dem erklärten Summenwert überein.")

TWIN_RULES(
    Euer_606758, AVSE_656758, totalMissing(sheet.homeOfficeBuilding.openingValue),
    "Bei häusliches Arbeitszimmer: Gebäudeteil: Buchwert zu Beginn des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Buchwert zu Beginn des Gewinnermittlungszeitraums) wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607742, AVSE_657742, totalDiffers(sheet.homeOfficeBuilding.openingValue),
    "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei häusliches Arbeitszimmer: Gebäudeteil: Buchwert zu Beginn des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert überein.")

TWIN_RULES(
    Euer_606759, AVSE_656759, totalMissing(sheet.homeOfficeBuilding.additions),
    "Bei häusliches Arbeitszimmer: Gebäudeteil: Zugänge wurden Einzelwerte erklärt, die Summe (Zugänge) wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607743, AVSE_657743, totalDiffers(sheet.homeOfficeBuilding.additions),
    "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei häusliches Arbeitszimmer: Gebäudeteil: Zugänge stimmt nicht mit dem erklärten Summenwert überein.")

TWIN_RULES(
    Euer_606760, AVSE_656760, totalMissing(sheet.homeOfficeBuilding.depreciation),
    "Bei häusliches Arbeitszimmer: Gebäudeteil: AfA/Auflösungsbetrag wurden Einzelwerte erklärt, die Summe (AfA/Auflösungsbetrag) wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607748, AVSE_657748, totalDiffers(sheet.homeOfficeBuilding.depreciation),
    "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Häusliches Arbeitszimmer: Gebäudeteil: AfA/Auflösungsbetrag stimmt nicht mit dem erklärten Summenwert überein.")

TWIN_RULES(
    Euer_606767, AVSE_656767, totalMissing(sheet.homeOfficeBuilding.disposals),
    "Bei häusliches Arbeitszimmer: Gebäudeteil: Abgänge wurden Einzelwerte erklärt, die Summe (Abgänge) wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607745, AVSE_657745, totalDiffers(sheet.homeOfficeBuilding.disposals),
    "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei häusliches Arbeitszimmer: Gebäudeteil: Abgänge stimmt nicht mit dem erklärten Summenwert überein.")

TWIN_RULES(
    Euer_606768, AVSE_656768, totalMissing(sheet.homeOfficeBuilding.closingValue),
    "Bei häusliches Arbeitszimmer: Gebäudeteil: Buchwert am Ende des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Buchwert am Ende des Gewinnermittlungszeitraums) wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607746, AVSE_657746, totalDiffers(sheet.homeOfficeBuilding.closingValue),
    "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei häusliches Arbeitszimmer: Gebäudeteil: Buchwert am Ende des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert überein.")

TWIN_RULES(
    Euer_609537, AVSE_659537, closingValueMissing(eachAsset(sheet.homeOfficeBuilding)),
    "Es wurde der Buchwert zu Beginn des Gewinnermittlungszeitraums und/oder die Zugänge und/oder die AfA / der Auflösungsbetrag und/oder die Abgänge erklärt, der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für den Gebäudeteil des häuslichen Arbeitszimmers wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_609538, AVSE_659538, closingValueUnexplained(eachAsset(sheet.homeOfficeBuilding)),
    "Es wurde der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für den Gebäudeteil des häuslichen Arbeitszimmers angegeben, es wurden jedoch keine Angaben zum Buchwert zu Beginn des Gewinnermittlungszeitraums, zu den Zugängen, zur AfA / zum Auflösungsbetrag und zu den Abgängen getätigt.")
TWIN_RULES(
    Euer_608130, AVSE_658130, closingValueDiffers(eachAsset(sheet.homeOfficeBuilding)),
    "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für den Gebäudeteil des häuslichen Arbeitszimmers entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - AfA/Auflösungsbetrag - Abgänge).")

TWIN_RULES(
    Euer_609509, AVSE_659509, closingValueMissing(classTotals(sheet.homeOfficeBuilding)),
    "Es wurde die Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums und/oder die Summe der Zugänge und/oder die Summe der AfA / des Auflösungsbetrages und/oder die Summe der Abgänge erklärt, die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für den Gebäudeteil des häuslichen Arbeitszimmers wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_609510, AVSE_659510, closingValueUnexplained(classTotals(sheet.homeOfficeBuilding)),
    "Es wurde die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für den Gebäudeteil des häuslichen Arbeitszimmers angegeben, es wurden jedoch keine Angaben zur Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums, der Summe der Zugänge, der Summe der AfA / des Auflösungsbetrages und der Summe der Abgänge getätigt.")
TWIN_RULES(
    Euer_608030, AVSE_658030, closingValueDiffers(classTotals(sheet.homeOfficeBuilding)),
    "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für den Gebäudeteil des häuslichen Arbeitszimmers entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - AfA/Auflösungsbetrag (Summe) - Abgänge (Summe)).")

}  // namespace kalvo_77_2017
