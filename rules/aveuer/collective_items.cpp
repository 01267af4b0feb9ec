/*
 * Checks the collective items under § 6 Absatz 2a EStG for 2017 and the four years before it. The
 * 2017 item is an itemised list, so its designations, column totals and closing values are tested,
 * the latter per asset and again on the class totals. The items of 2016 to 2014 are single figures
 * whose closing value has to follow from opening value and release. The 2013 item has no closing
 * value rule here; its release is compared with its opening value instead. Conditions on sheet
 * serve an Euer and an AVSE rule together, while rules with separate texts name aveuer or avse
 * directly.
 */
#include "rules/shapes/assets.h"
#include "rules/shapes/totals.h"
#include "rules/shapes/twin_rules.h"

namespace kalvo_77_2017 {
namespace {

// The Anlage AVSE says the same of the item of 2016 as of the current year's.
constexpr const char* currentItemMissingMessage =
    "Es wurde die Summe der Zugänge und/oder die Summe der AfA / des Auflösungsbetrages erklärt, die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für den Sammelposten zum laufenden Jahr nach § 6 Absatz 2a EStG wurde jedoch nicht angegeben.";
// Shared by the class total rules Euer_609520 and AVSE_659520 and by AVSE_659522, which tests the
// item of 2016. A change of wording therefore shows up in all three. Euer_609522 tests the same
// 2016 condition on the other form but carries its own text, because there the message names the
// year 2016 and the opening value.
constexpr const char* currentItemUnexplainedMessage =
    "Es wurde die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für den Sammelposten zum laufenden Jahr nach § 6 Absatz 2a EStG angegeben, es wurden jedoch keine Angaben zur der Summe der Zugänge und der Summe der AfA / des Auflösungsbetrages getätigt.";

// Used at two levels: Euer_608167 and AVSE_658167 test each asset of the 2017 item, Euer_608067
// and AVSE_658067 test its class totals. The wording has to fit both. The formula starts from the
// additions because an item formed in the current year has no opening value: additions of 1000 and
// a release of 200 leave 800, so an entered closing value of 700 contradicts it.
constexpr const char* currentItemDiffersMessage =
    "Der eingetragene Restwert am Ende des Gewinnermittlungszeitraums für den Sammelposten zum laufenden Jahr nach § 6 Absatz 2a EStG weicht vom rechnerischen Wert (Zugänge - AfA/Auflösungsbetrag) ab.";
// Serves the items of 2016, 2015 and 2014 on both forms, which is why the text names no year.
// Unlike the message for the current year, the formula starts from the opening value, since these
// items were formed in an earlier period: an opening value of 600 and a release of 200 leave 400.
// The item of 2013 does not use it, because its rules compare release and opening value directly.
constexpr const char* earlierItemDiffersMessage =
    "Der eingetragene Restwert am Ende des Gewinnermittlungszeitraums für den Sammelposten nach § 6 Absatz 2a EStG weicht vom rechnerischen Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums - AfA/Auflösungsbetrag) ab.";

// Holds when release and opening value are both filled in but unequal. It is meant for an item in
// the last of its five years, here 2013 in the assessment of 2017 (2013, 2014, 2015, 2016, 2017),
// when whatever is left has to be released. With an opening value of 200, a release of 150 is
// reported and so is one of 250, while 200 passes. Applying it to a younger item would report
// ordinary partial releases.
Condition notFullyReleased(const BookValue& item) {
    // Requiring both fields keeps an empty one from being reported as a difference; entries with
    // just one of the two are the subject of Euer_609003 and Euer_609004 and their twins. The
    // expression itself allows no tolerance between the amounts.
    return allFilled(item.depreciation, item.openingValue) && number(item.depreciation) != number(item.openingValue);
}

}  // namespace

// The item of the current year

TWIN_RULES(
    Euer_606514, AVSE_656514, designationMissing(sheet.collectiveItem2017),
    "Bei der Einzelaufstellung zu Sammelposten des laufenden Jahres ist jeweils die Bezeichnung für den einzelnen Sammelposten anzugeben.")

TWIN_RULES(
    Euer_606901, AVSE_656901, totalMissing(sheet.collectiveItem2017.additions),
    "Bei Sammelposten zum laufenden Jahr: Zugänge wurden Einzelwerte erklärt, die Summe (Zugänge) wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607808, AVSE_657808, totalDiffers(sheet.collectiveItem2017.additions),
    "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Sammelposten zum laufenden Jahr: Zugänge stimmt nicht mit dem erklärten Summenwert (Zugänge) überein.")

TWIN_RULES(
    Euer_606902, AVSE_656902, totalMissing(sheet.collectiveItem2017.depreciation),
    "Bei Sammelposten zum laufenden Jahr: AfA/Auflösungsbetrag wurden Einzelwerte erklärt, die Summe (AfA/Auflösungsbetrag) wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607809, AVSE_657809, totalDiffers(sheet.collectiveItem2017.depreciation),
    "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Sammelposten zum laufenden Jahr: AfA-/Auflösungsbetrag stimmt nicht mit dem erklärten Summenwert (AfA-/Auflösungsbetrag) überein.")

TWIN_RULES(
    Euer_606903, AVSE_656903, totalMissing(sheet.collectiveItem2017.closingValue),
    "Bei Sammelposten zum laufenden Jahr: Buchwert am Ende des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Buchwert am Ende des Gewinnermittlungszeitraums) wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_607810, AVSE_657810, totalDiffers(sheet.collectiveItem2017.closingValue),
    "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Sammelposten zum laufenden Jahr: Buchwert am Ende des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert (Buchwert am Ende des Gewinnermittlungszeitraums) überein.")

TWIN_RULES(
    Euer_609547, AVSE_659547, closingValueMissing(eachAsset(sheet.collectiveItem2017)),
    "Es wurden die Zugänge und/oder die AfA / der Auflösungsbetrag erklärt, der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für den Sammelposten zum laufenden Jahr nach § 6 Absatz 2a EStG wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_609548, AVSE_659548, closingValueUnexplained(eachAsset(sheet.collectiveItem2017)),
    "Es wurde der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für den Sammelposten zum laufenden Jahr nach § 6 Absatz 2a EStG angegeben, es wurden jedoch keine Angaben zu den Zugängen oder zur AfA / zum Auflösungsbetrag getätigt.")
TWIN_RULES(Euer_608167, AVSE_658167, closingValueDiffers(eachAsset(sheet.collectiveItem2017)),
           currentItemDiffersMessage)

TWIN_RULES(Euer_609519, AVSE_659519, closingValueMissing(classTotals(sheet.collectiveItem2017)),
           currentItemMissingMessage)
TWIN_RULES(Euer_609520, AVSE_659520, closingValueUnexplained(classTotals(sheet.collectiveItem2017)),
           currentItemUnexplainedMessage)
TWIN_RULES(Euer_608067, AVSE_658067, closingValueDiffers(classTotals(sheet.collectiveItem2017)),
           currentItemDiffersMessage)

// The items of the four years before

RULE(
    Euer_609521, closingValueMissing(aveuer.collectiveItem2016),
    "Es wurde der Buchwert zu Beginn des Gewinnermittlungszeitraums und/oder der Auflösungsbetrag erklärt, der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für den Sammelposten 2016 nach § 6 Absatz 2a EStG wurde jedoch nicht angegeben.")
RULE(AVSE_659521, closingValueMissing(avse.collectiveItem2016), currentItemMissingMessage)
RULE(
    Euer_609522, closingValueUnexplained(aveuer.collectiveItem2016),
    "Es wurde der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für den Sammelposten 2016 nach § 6 Absatz 2a EStG angegeben, es wurden jedoch keine Angaben zum Buchwert zu Beginn des Gewinnermittlungszeitraums und zum Auflösungsbetrag getätigt.")
RULE(AVSE_659522, closingValueUnexplained(avse.collectiveItem2016), currentItemUnexplainedMessage)
TWIN_RULES(Euer_608068, AVSE_658068, closingValueDiffers(sheet.collectiveItem2016), earlierItemDiffersMessage)

TWIN_RULES(
    Euer_609007, AVSE_659007, closingValueMissing(sheet.collectiveItem2015),
    "Es wurden für den Sammelposten nach § 6 Absatz 2a EStG der Buchwert zu Beginn des Wirtschaftsjahres, AfA/Auflösungsbetrag erklärt, der Restwert am Ende des Wirtschaftsjahres wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_609008, AVSE_659008, closingValueUnexplained(sheet.collectiveItem2015),
    "Es wurde für den Sammelposten nach § 6 Absatz 2a EStG der Buchwert am Ende des Wirtschaftsjahres angegeben, es wurden jedoch keine Angaben zum Buchwert zu Beginn des Wirtschaftsjahres, AfA/Auflösungsbetrag getätigt.")
TWIN_RULES(Euer_608071, AVSE_658071, closingValueDiffers(sheet.collectiveItem2015), earlierItemDiffersMessage)

TWIN_RULES(
    Euer_609001, AVSE_659001, closingValueMissing(sheet.collectiveItem2014),
    "Es wurden bei den Sammelposten nach § 6 Absatz 2a EStG der Buchwert zu Beginn des Wirtschaftsjahres oder AfA/Auflösungsbetrag erklärt, der Buchwert am Ende des Wirtschaftsjahres wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_609002, AVSE_659002, closingValueUnexplained(sheet.collectiveItem2014),
    "Es wurde bei den Sammelposten nach § 6 Absatz 2a EStG der Buchwert am Ende des Wirtschaftsjahres angegeben, es wurden jedoch keine Angaben zum Buchwert zu Beginn des Wirtschaftsjahres oder zur AfA / zum Auflösungsbetrag getätigt.")
TWIN_RULES(Euer_606836, AVSE_656836, closingValueDiffers(sheet.collectiveItem2014), earlierItemDiffersMessage)

TWIN_RULES(
    Euer_609003, AVSE_659003,
    partsOfNonZeroMissing(sheet.collectiveItem2013.depreciation, sheet.collectiveItem2013.openingValue),
    "Bei den Sammelposten nach § 6 Absatz 2a EStG wurde der Auflösungsbetrag für den Sammelposten erklärt, der Buchwert zu Beginn des Gewinnermittlungszeitraums wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_609004, AVSE_659004,
    partsOfNonZeroMissing(sheet.collectiveItem2013.openingValue, sheet.collectiveItem2013.depreciation),
    "Bei den Sammelposten nach § 6 Absatz 2a EStG wurde der Buchwert zu Beginn des Gewinnermittlungszeitraums erklärt, der Auflösungsbetrag für den Sammelposten wurde jedoch nicht angegeben.")
TWIN_RULES(
    Euer_606959, AVSE_656959, notFullyReleased(sheet.collectiveItem2013),
    "Der eingetragene Auflösungsbetrag für den Sammelposten nach § 6 Absatz 2a EStG weicht vom Buchwert zu Beginn des Gewinnermittlungszeitraums ab, obwohl der fünfjährige Auflösungszeitraum abgelaufen ist.")

}  // namespace kalvo_77_2017
