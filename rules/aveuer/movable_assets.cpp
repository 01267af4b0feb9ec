#include "rules/shapes/assets.h"
#include "rules/shapes/twin_rules.h"

namespace kalvo_77_2017 {

// Motor vehicles

TWIN_RULES(
    Euer_606507, AVSE_656507, designationMissing(sheet.motorVehicles),
    "Bei der Einzelaufstellung bei \"Bewegliche Wirtschaftsgüter: Kraftfahrzeuge\" ist jeweils die Gruppe/Bezeichnung des Wirtschaftsguts anzugeben.")

TWIN_RULES(
    Euer_606871, AVSE_656871, totalMissing(sheet.motorVehicles.cost),
    "Bei bewegliche Wirtschaftsgüter: Kraftfahrzeuge: Anschaffungs-/Herstellungskosten/Einlagewert wurden Einzelwerte erklärt, die Summe (Anschaffungs-/Herstellungskosten/Einlagewert) wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607778, AVSE_657778, totalDiffers(sheet.motorVehicles.cost),
    "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: Kraftfahrzeuge: Anschaffungs-/Herstellungskosten/Einlagewert stimmt nicht mit dem erklärten Summenwert überein.")

TWIN_RULES(
    Euer_606872, AVSE_656872, totalMissing(sheet.motorVehicles.openingValue),
    "Bei bewegliche Wirtschaftsgüter: Kraftfahrzeuge: Buchwert zu Beginn des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Buchwert zu Beginn des Gewinnermittlungszeitraums) wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607772, AVSE_657772, totalDiffers(sheet.motorVehicles.openingValue),
    "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: Kraftfahrzeuge: Buchwert zu Beginn des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert überein.")

TWIN_RULES(
    Euer_606873, AVSE_656873, totalMissing(sheet.motorVehicles.additions),
    "Bei bewegliche Wirtschaftsgüter: Kraftfahrzeuge: Zugänge wurden Einzelwerte erklärt, die Summe (Zugänge) wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607773, AVSE_657773, totalDiffers(sheet.motorVehicles.additions),
    "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: Kraftfahrzeuge: Zugänge stimmt nicht mit dem erklärten Summenwert überein.")

TWIN_RULES(
    Euer_606874, AVSE_656874, totalMissing(sheet.motorVehicles.specialDepreciation),
    "Bei bewegliche Wirtschaftsgüter: Kraftfahrzeuge: Sonderabschreibung wurden Einzelwerte erklärt, die Summe (Sonderabschreibung nach § 7g Absatz 5 und 6 EStG) wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607774, AVSE_657774, totalDiffers(sheet.motorVehicles.specialDepreciation),
    "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: Kraftfahrzeuge: Sonderabschreibung nach § 7g Absatz 5 und 6 EStG stimmt nicht mit dem erklärten Summenwert überein.")

TWIN_RULES(
    Euer_606875, AVSE_656875, totalMissing(sheet.motorVehicles.depreciation),
    "Bei bewegliche Wirtschaftsgüter: Kraftfahrzeuge: AfA/Auflösungsbetrag wurden Einzelwerte erklärt, die Summe (AfA/Auflösungsbetrag) wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607779, AVSE_657779, totalDiffers(sheet.motorVehicles.depreciation),
    "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: Kraftfahrzeuge: AfA/Auflösungsbetrag stimmt nicht mit dem erklärten Summenwert überein.")

TWIN_RULES(
    Euer_606876, AVSE_656876, totalMissing(sheet.motorVehicles.disposals),
    "Bei bewegliche Wirtschaftsgüter: Kraftfahrzeuge: Abgänge wurden Einzelwerte erklärt, die Summe (Abgänge) wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607776, AVSE_657776, totalDiffers(sheet.motorVehicles.disposals),
    "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: Kraftfahrzeuge: Abgänge stimmt nicht mit dem erklärten Summenwert überein.")

TWIN_RULES(
    Euer_606877, AVSE_656877, totalMissing(sheet.motorVehicles.closingValue),
    "Bei bewegliche Wirtschaftsgüter: Kraftfahrzeuge: Buchwert am Ende des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Buchwert am Ende des Gewinnermittlungszeitraums) wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607777, AVSE_657777, totalDiffers(sheet.motorVehicles.closingValue),
    "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: Kraftfahrzeuge: Buchwert am Ende des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert überein.")

TWIN_RULES(
    Euer_609541, AVSE_659541, closingValueMissing(eachAsset(sheet.motorVehicles)),
    "Es wurde der Buchwert zu Beginn des Gewinnermittlungszeitraums und/oder die Zugänge und/oder die AfA / der Auflösungsbetrag und/oder die Sonderabschreibungen und/oder die Abgänge erklärt, der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für Kraftfahrzeuge wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_609542, AVSE_659542, closingValueUnexplained(eachAsset(sheet.motorVehicles)),
    "Es wurde der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für Kraftfahrzeuge angegeben, es wurden jedoch keine Angaben zum Buchwert zu Beginn des Gewinnermittlungszeitraums, zu den Zugängen, zur AfA / zum Auflösungsbetrag, zu den Sonderabschreibungen und zu den Abgängen getätigt.")
TWIN_RULES(
    Euer_608155, AVSE_658155, closingValueDiffers(eachAsset(sheet.motorVehicles)),
    "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für Kraftfahrzeuge entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - Sonderabschreibung nach § 7g Absatz 5 und 6 EStG - AfA/Auflösungsbetrag - Abgänge).")

TWIN_RULES(
    Euer_609513, AVSE_659513, closingValueMissing(classTotals(sheet.motorVehicles)),
    "Es wurde die Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums und/oder die Summe der Zugänge und/oder die Summe der Sonderabschreibungen und/oder die Summe der AfA / des Auflösungsbetrages und/oder die Summe der Abgänge erklärt, die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Kraftfahrzeuge wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_609514, AVSE_659514, closingValueUnexplained(classTotals(sheet.motorVehicles)),
    "Es wurde die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Kraftfahrzeuge angegeben, es wurden jedoch keine Angaben zur Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums, der Summe der Zugänge, der Summe der Sonderabschreibungen, der Summe der AfA / des Auflösungsbetrages und der Summe der Abgänge getätigt.")
TWIN_RULES(
    Euer_608055, AVSE_658055, closingValueDiffers(classTotals(sheet.motorVehicles)),
    "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Kraftfahrzeuge entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - Sonderabschreibung nach § 7g Absatz 5 und 6 EStG (Summe) - AfA/Auflösungsbetrag (Summe) - Abgänge (Summe)).")

// Office equipment

TWIN_RULES(
    Euer_606508, AVSE_656508, designationMissing(sheet.officeEquipment),
    "Bei der Einzelaufstellung bei \"Bewegliche Wirtschaftsgüter: Büroausstattung\" ist jeweils die Gruppe/Bezeichnung des Wirtschaftsguts anzugeben.")

TWIN_RULES(
    Euer_606878, AVSE_656878, totalMissing(sheet.officeEquipment.cost),
    "Bei bewegliche Wirtschaftsgüter: Büroausstattung: Anschaffungs-/Herstellungskosten/Einlagewert wurden Einzelwerte erklärt, die Summe (Anschaffungs-/Herstellungskosten/Einlagewert) wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607788, AVSE_657788, totalDiffers(sheet.officeEquipment.cost),
    "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: Büroausstattung: Anschaffungs-/Herstellungskosten/Einlagewert stimmt nicht mit dem erklärten Summenwert überein.")

TWIN_RULES(
    Euer_606879, AVSE_656879, totalMissing(sheet.officeEquipment.openingValue),
    "Bei bewegliche Wirtschaftsgüter: Büroausstattung: Buchwert zu Beginn des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Buchwert zu Beginn des Gewinnermittlungszeitraums) wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607782, AVSE_657782, totalDiffers(sheet.officeEquipment.openingValue),
    "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: Büroausstattung: Buchwert zu Beginn des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert überein.")

TWIN_RULES(
    Euer_606880, AVSE_656880, totalMissing(sheet.officeEquipment.additions),
    "Bei bewegliche Wirtschaftsgüter: Büroausstattung: Zugänge wurden Einzelwerte erklärt, die Summe (Zugänge) wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607783, AVSE_657783, totalDiffers(sheet.officeEquipment.additions),
    "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: Büroausstattung: Zugänge stimmt nicht mit dem erklärten Summenwert überein.")

TWIN_RULES(
    Euer_606881, AVSE_656881, totalMissing(sheet.officeEquipment.specialDepreciation),
    "Bei bewegliche Wirtschaftsgüter: Büroausstattung: Sonderabschreibung wurden Einzelwerte erklärt, die Summe (Sonderabschreibung nach § 7g Absatz 5 und 6 EStG) wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607784, AVSE_657784, totalDiffers(sheet.officeEquipment.specialDepreciation),
    "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: Büroausstattung: Sonderabschreibung nach § 7g Absatz 5 und 6 EStG stimmt nicht mit dem erklärten Summenwert überein.")

TWIN_RULES(
    Euer_606882, AVSE_656882, totalMissing(sheet.officeEquipment.depreciation),
    "Bei bewegliche Wirtschaftsgüter: Büroausstattung: AfA/Auflösungsbetrag wurden Einzelwerte erklärt, die Summe (AfA/Auflösungsbetrag) wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607789, AVSE_657789, totalDiffers(sheet.officeEquipment.depreciation),
    "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: Büroausstattung: AfA/Auflösungsbetrag stimmt nicht mit dem erklärten Summenwert überein.")

TWIN_RULES(
    Euer_606883, AVSE_656883, totalMissing(sheet.officeEquipment.disposals),
    "Bei bewegliche Wirtschaftsgüter: Büroausstattung: Abgänge wurden Einzelwerte erklärt, die Summe (Abgänge) wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607786, AVSE_657786, totalDiffers(sheet.officeEquipment.disposals),
    "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: Büroausstattung: Abgänge stimmt nicht mit dem erklärten Summenwert überein.")

TWIN_RULES(
    Euer_606884, AVSE_656884, totalMissing(sheet.officeEquipment.closingValue),
    "Bei bewegliche Wirtschaftsgüter: Büroausstattung: Buchwert am Ende des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Buchwert am Ende des Gewinnermittlungszeitraums) wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607787, AVSE_657787, totalDiffers(sheet.officeEquipment.closingValue),
    "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: Büroausstattung: Buchwert am Ende des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert überein.")

TWIN_RULES(
    Euer_609543, AVSE_659543, closingValueMissing(eachAsset(sheet.officeEquipment)),
    "Es wurde der Buchwert zu Beginn des Gewinnermittlungszeitraums und/oder die Zugänge und/oder die AfA / der Auflösungsbetrag und/oder die Sonderabschreibungen und/oder die Abgänge erklärt, der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für Büroausstattung wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_609544, AVSE_659544, closingValueUnexplained(eachAsset(sheet.officeEquipment)),
    "Es wurde der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für Büroausstattung angegeben, es wurden jedoch keine Angaben zum Buchwert zu Beginn des Gewinnermittlungszeitraums, zu den Zugängen, zur AfA / zum Auflösungsbetrag, zu den Sonderabschreibungen und zu den Abgängen getätigt.")
TWIN_RULES(
    Euer_608160, AVSE_658160, closingValueDiffers(eachAsset(sheet.officeEquipment)),
    "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für Büroausstattung entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - Sonderabschreibung nach § 7g Absatz 5 und 6 EStG - AfA/Auflösungsbetrag - Abgänge).")

TWIN_RULES(
    Euer_609515, AVSE_659515, closingValueMissing(classTotals(sheet.officeEquipment)),
    "Es wurde die Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums und/oder die Summe der Zugänge und/oder die Summe der Sonderabschreibungen nach § 7g Absatz 5 und 6 EStG und/oder die Summe der AfA / des Auflösungsbetrages und/oder die Summe der Abgänge erklärt, die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Büroausstattung wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_609516, AVSE_659516, closingValueUnexplained(classTotals(sheet.officeEquipment)),
    "Es wurde die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Büroausstattung angegeben, es wurden jedoch keine Angaben zur Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums, der Summe der Zugänge, der Summe der Sonderabschreibungen nach § 7g Absatz 5 und 6 EStG, der Summe der AfA / des Auflösungsbetrages und der Summe der Abgänge getätigt.")
TWIN_RULES(
    Euer_608060, AVSE_658060, closingValueDiffers(classTotals(sheet.officeEquipment)),
    "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Büroausstattung entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - Sonderabschreibung nach § 7g Absatz 5 und 6 EStG (Summe) - AfA/Auflösungsbetrag (Summe) - Abgänge (Summe)).")

// Other movable assets

TWIN_RULES(
    Euer_606509, AVSE_656509, designationMissing(sheet.otherMovables),
    "Bei der Einzelaufstellung bei \"Bewegliche Wirtschaftsgüter: Andere\" ist jeweils die Gruppe/Bezeichnung des Wirtschaftsguts anzugeben.")

TWIN_RULES(
    Euer_606885, AVSE_656885, totalMissing(sheet.otherMovables.cost),
    "Bei bewegliche Wirtschaftsgüter: Andere: Anschaffungs-/Herstellungskosten/Einlagewert wurden Einzelwerte erklärt, die Summe (Anschaffungs-/Herstellungskosten/Einlagewert) wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607798, AVSE_657798, totalDiffers(sheet.otherMovables.cost),
    "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: Andere: Anschaffungs-/Herstellungskosten/Einlagewert stimmt nicht mit dem erklärten Summenwert überein.")

TWIN_RULES(
    Euer_606886, AVSE_656886, totalMissing(sheet.otherMovables.openingValue),
    "Bei bewegliche Wirtschaftsgüter: Andere: Buchwert zu Beginn des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Buchwert zu Beginn des Gewinnermittlungszeitraums) wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607792, AVSE_657792, totalDiffers(sheet.otherMovables.openingValue),
    "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: Andere: Buchwert zu Beginn des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert überein.")

TWIN_RULES(
    Euer_606887, AVSE_656887, totalMissing(sheet.otherMovables.additions),
    "Bei bewegliche Wirtschaftsgüter: Andere: Zugänge wurden Einzelwerte erklärt, die Summe (Zugänge) wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607793, AVSE_657793, totalDiffers(sheet.otherMovables.additions),
    "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: Andere: Zugänge stimmt nicht mit dem erklärten Summenwert überein.")

TWIN_RULES(
    Euer_606888, AVSE_656888, totalMissing(sheet.otherMovables.specialDepreciation),
    "Bei bewegliche Wirtschaftsgüter: Andere: Sonderabschreibung wurden Einzelwerte erklärt, die Summe (Sonderabschreibung nach § 7g Absatz 5 und 6 EStG) wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607794, AVSE_657794, totalDiffers(sheet.otherMovables.specialDepreciation),
    "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: Andere: Sonderabschreibung nach § 7g Absatz 5 und 6 EStG stimmt nicht mit dem erklärten Summenwert überein.")

TWIN_RULES(
    Euer_606889, AVSE_656889, totalMissing(sheet.otherMovables.depreciation),
    "Bei bewegliche Wirtschaftsgüter: Andere: AfA/Auflösungsbetrag wurden Einzelwerte erklärt, die Summe (AfA/Auflösungsbetrag) wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607799, AVSE_657799, totalDiffers(sheet.otherMovables.depreciation),
    "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: Andere: AfA/Auflösungsbetrag stimmt nicht mit dem erklärten Summenwert überein.")

TWIN_RULES(
    Euer_606890, AVSE_656890, totalMissing(sheet.otherMovables.disposals),
    "Bei bewegliche Wirtschaftsgüter: Andere: Abgänge wurden Einzelwerte erklärt, die Summe (Abgänge) wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607796, AVSE_657796, totalDiffers(sheet.otherMovables.disposals),
    "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: Andere: Abgänge stimmt nicht mit dem erklärten Summenwert überein.")

TWIN_RULES(
    Euer_606891, AVSE_656891, totalMissing(sheet.otherMovables.closingValue),
    "Bei bewegliche Wirtschaftsgüter: Andere: Buchwert am Ende des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Buchwert am Ende des Gewinnermittlungszeitraums) wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607797, AVSE_657797, totalDiffers(sheet.otherMovables.closingValue),
    "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: Andere: Buchwert am Ende des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert überein.")

TWIN_RULES(
    Euer_609545, AVSE_659545, closingValueMissing(eachAsset(sheet.otherMovables)),
    "Es wurde der Buchwert zu Beginn des Gewinnermittlungszeitraums und/oder die Zugänge und/oder die AfA / der Auflösungsbetrag und/oder die Sonderabschreibungen und/oder die Abgänge erklärt, der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für andere bewegliche Wirtschaftsgüter wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_609546, AVSE_659546, closingValueUnexplained(eachAsset(sheet.otherMovables)),
    "Es wurde der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für andere bewegliche Wirtschaftsgüter angegeben, es wurden jedoch keine Angaben zum Buchwert zu Beginn des Gewinnermittlungszeitraums, zu den Zugängen, zur AfA / zum Auflösungsbetrag, zu den Sonderabschreibungen und zu den Abgängen getätigt.")
TWIN_RULES(
    Euer_608165, AVSE_658165, closingValueDiffers(eachAsset(sheet.otherMovables)),
    "Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für andere bewegliche Wirtschaftsgüter entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - Sonderabschreibung nach § 7g Absatz 5 und 6 EStG - AfA/Auflösungsbetrag - Abgänge).")

TWIN_RULES(
    Euer_609517, AVSE_659517, closingValueMissing(classTotals(sheet.otherMovables)),
    "Es wurde die Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums und/oder die Summe der Zugänge und/oder die Summe der Sonderabschreibungen nach § 7g Absatz 5 und 6 EStG und/oder die Summe der AfA / des Auflösungsbetrages und/oder die Summe der Abgänge erklärt, die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für andere bewegliche Wirtschaftsgüter wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_609518, AVSE_659518, closingValueUnexplained(classTotals(sheet.otherMovables)),
    "Es wurde die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für andere bewegliche Wirtschaftsgüter angegeben, es wurden jedoch keine Angaben zur Summe der Buchwerte zu Beginn des Gewinnermittlungszeitraums, der Summe der Zugänge, der Summe der Sonderabschreibungen nach § 7g Absatz 5 und 6 EStG, der Summe der AfA / des Auflösungsbetrages und der Summe der Abgänge getätigt.")
TWIN_RULES(
    Euer_608065, AVSE_658065, closingValueDiffers(classTotals(sheet.otherMovables)),
    "Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für andere bewegliche Wirtschaftsgüter entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - Sonderabschreibung nach § 7g Absatz 5 und 6 EStG (Summe) - AfA/Auflösungsbetrag (Summe) - Abgänge (Summe)).")

}  // namespace kalvo_77_2017
