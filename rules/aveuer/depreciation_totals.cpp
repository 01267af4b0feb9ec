/*
 * Checks four sums that span several asset classes: depreciation of immovables, special
 * depreciation of movables, depreciation of movables, and releases of collective items. Each
 * helper lists the fields that make up one sum, and that list goes to three conditions: sum
 * missing, parts missing, sum different. Because the conditions share the list, they cannot
 * disagree about what belongs to a sum, and a field added to a helper changes all six rules built
 * on it.
 */
#include "rules/shapes/totals.h"
#include "rules/shapes/twin_rules.h"

namespace kalvo_77_2017 {
namespace {

// Takes the sheet as a parameter so that the same list can be built for either form.
Fields immovablesDepreciations(const AssetRegister& sheet) {
    // These are the declared class totals, not the single assets: 4000 for buildings and 500 for
    // other land rights call for a sum of 4500.
    return {sheet.buildings.depreciation.total, sheet.otherLandRights.depreciation.total};
}

// Covers the same three classes as movablesDepreciations but reads another column, because the
// form keeps a separate sum for special depreciation.
Fields movablesSpecialDepreciations(const AssetRegister& sheet) {
    return {sheet.motorVehicles.specialDepreciation.total, sheet.officeEquipment.specialDepreciation.total,
            sheet.otherMovables.specialDepreciation.total};
}

// Special depreciation must stay out of this list, or it would count towards both sums.
Fields movablesDepreciations(const AssetRegister& sheet) {
    return {sheet.motorVehicles.depreciation.total, sheet.officeEquipment.depreciation.total,
            sheet.otherMovables.depreciation.total};
}

// Spans all five items that can still have a release in 2017, the current year's included.
Fields collectiveItemReleases(const AssetRegister& sheet) {
    // Only the 2017 item is an itemised list with a total; the earlier ones hold a single amount,
    // hence no total there. Releases of 200, 180, 150, 120 and 90 call for a sum of 740.
    return {sheet.collectiveItem2017.depreciation.total, sheet.collectiveItem2016.depreciation,
            sheet.collectiveItem2015.depreciation, sheet.collectiveItem2014.depreciation,
            sheet.collectiveItem2013.depreciation};
}

}  // namespace

// The three rules of each group split the cases. With buildings at 4000 and other land rights at
// 500, an empty sum belongs to Euer_606951 and an entered 4600 to Euer_607840; a sum of 4500 with
// neither part filled in belongs to Euer_606952.
TWIN_RULES(
    Euer_606951, AVSE_656951, totalMissing(sheet.immovablesDepreciation, immovablesDepreciations(sheet)),
    "Bei Grundstücke und grundstücksgleiche Rechte wurde die Summe AfA/Auflösungsbetrag für Gebäude und/oder die Summe AfA/Auflösungsbetrag für Andere (zum Beispiel grundstücksgleiche Rechte) angegeben, die Summe aller AfA-Beträge/Auflösungsbeträge bei Grundstücke und grundstücksgleiche Rechte wurde jedoch nicht erklärt.")
TWIN_RULES(
    Euer_606952, AVSE_656952, partsMissing(sheet.immovablesDepreciation, immovablesDepreciations(sheet)),
    "Bei Grundstücke und grundstücksgleiche Rechte wurde die Summe aller AfA-Beträge/Auflösungsbeträge bei Grundstücke und grundstücksgleiche Rechte angegeben, es wurde jedoch weder die Summe AfA/Auflösungsbetrag für Gebäude noch die Summe AfA/Auflösungsbetrag für Andere erklärt.")
TWIN_RULES(
    Euer_607840, AVSE_657840, totalDiffers(sheet.immovablesDepreciation, immovablesDepreciations(sheet)),
    "Die eingetragene Summe der AfA-/Auflösungsbeträge für Grundstücke sowie Gebäude und grundstücksgleiche Rechte stimmt nicht mit der sich rechnerisch anhand der erklärten AfA-/Auflösungsbeträge ergebenden Summe überein.")

TWIN_RULES(
    Euer_606955, AVSE_656955, totalMissing(sheet.movablesSpecialDepreciation, movablesSpecialDepreciations(sheet)),
    "Bei beweglichen Wirtschaftsgütern wurde die Sonderabschreibung für Kraftfahrzeuge und/oder die Sonderabschreibung für Büroausstattung und/oder die Sonderabschreibung für andere bewegliche Wirtschaftsgüter angegeben, die Summe Sonderabschreibung nach § 7g Absatz 5 und 6 EStG wurde jedoch nicht erklärt.")
TWIN_RULES(
    Euer_606956, AVSE_656956, partsMissing(sheet.movablesSpecialDepreciation, movablesSpecialDepreciations(sheet)),
    "Bei beweglichen Wirtschaftsgütern wurde die Summe Sonderabschreibung nach § 7g Absatz 5 und 6 EStG angegeben, es wurde jedoch weder Sonderabschreibung für Kraftfahrzeuge noch Sonderabschreibung für Büroausstattung noch Sonderabschreibung für andere bewegliche Wirtschaftsgüter erklärt.")
TWIN_RULES(
    Euer_607834, AVSE_657834, totalDiffers(sheet.movablesSpecialDepreciation, movablesSpecialDepreciations(sheet)),
    "Die eingetragene Summe der Sonderabschreibungen nach § 7g Absatz 5 und 6 EStG stimmt nicht mit der sich rechnerisch anhand der erklärten Sonderabschreibungen ergebenden Summe überein.")

TWIN_RULES(
    Euer_606957, AVSE_656957, totalMissing(sheet.movablesDepreciation, movablesDepreciations(sheet)),
    "Bei beweglichen Wirtschaftsgütern wurde die AfA / der Auflösungsbetrag für Kraftfahrzeuge und/oder die AfA / der Auflösungsbetrag für Büroausstattung und/oder die AfA / der Auflösungsbetrag für andere bewegliche Wirtschaftsgüter angegeben, die Summe AfA/Auflösungsbetrag wurde jedoch nicht erklärt.")
TWIN_RULES(
    Euer_606958, AVSE_656958, partsMissing(sheet.movablesDepreciation, movablesDepreciations(sheet)),
    "Bei beweglichen Wirtschaftsgütern wurde die Summe AfA/Auflösungsbetrag angegeben, es wurde jedoch weder die AfA / der Auflösungsbetrag für Kraftfahrzeuge noch die AfA / der Auflösungsbetrag für Büroausstattung noch die AfA / der Auflösungsbetrag für andere bewegliche Wirtschaftsgüter angegeben.")
TWIN_RULES(
    Euer_607837, AVSE_657837, totalDiffers(sheet.movablesDepreciation, movablesDepreciations(sheet)),
    "Die eingetragene Summe der AfA-/Auflösungsbeträge für bewegliche Wirtschaftsgüter stimmt nicht mit der sich rechnerisch anhand der erklärten AfA-/Auflösungsbeträge ergebenden Summe überein.")

TWIN_RULES(
    Euer_609005, AVSE_659005, totalMissing(sheet.collectiveItemsReleased, collectiveItemReleases(sheet)),
    "Es wurden zu den Sammelposten nach § 6 Absatz 2a EStG Auflösungsbeträge erklärt, die Summe der Auflösungsbeträge wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_609006, AVSE_659006, partsMissing(sheet.collectiveItemsReleased, collectiveItemReleases(sheet)),
    "Es wurde die Summe der Auflösungsbeträge zu den Sammelposten nach § 6 Absatz 2a EStG angegeben, es wurden jedoch keine Angaben zu den Auflösungsbeträgen der Vorjahre getätigt.")
TWIN_RULES(
    Euer_606960, AVSE_656960, totalDiffers(sheet.collectiveItemsReleased, collectiveItemReleases(sheet)),
    "Die eingetragene Summe der Auflösungsbeträge nach § 6 Absatz 2a EStG weicht vom rechnerisch ermittelten Wert ab.")

}  // namespace kalvo_77_2017
