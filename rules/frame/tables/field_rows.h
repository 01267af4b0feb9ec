/*
 * Shared building blocks for the rows of the form parts: a few ready-made FieldTraits and the
 * German captions of columns that more than one row uses. A row names a constant instead of
 * repeating its value, so the same caption cannot drift apart between two forms. Everything is
 * inline constexpr, so the translation units that include this header share one object per
 * constant, and the text behind each string_view lives as long as the program.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "rules/frame/tables/formats.h"
#include "runtime/core/api/meta_tables.h"

// What the rows of the field table share: their traits, and the captions of columns that recur.

namespace kalvo_77_2017::tables {

using durvanrules_39_0::FieldTraits;
using durvanrules_39_0::MetaFeldBeschreibung;

// The list holds the single entry 0 and is not empty. Traits that leave a list out keep its
// default, so this entry is what sets the mandatory traits below apart from the others.
inline constexpr std::uint32_t everyInstance[] = {0};

inline constexpr FieldTraits mandatory{.mandatoryIn = everyInstance, .formMandatoryIn = everyInstance};
// Only formMandatoryIn is set; mandatoryIn keeps its default, which is the whole difference from
// mandatory.
inline constexpr FieldTraits mandatoryInItsForm{.formMandatoryIn = everyInstance};
inline constexpr FieldTraits headerValue{.insertedMark = "E"};
// Combines mandatory with headerValue. Designated initializers cannot merge two constants, so the
// members are written out again, and a change to either of those two has to be carried over here.
inline constexpr FieldTraits mandatoryHeaderValue{
    .mandatoryIn = everyInstance, .formMandatoryIn = everyInstance, .insertedMark = "E"};
inline constexpr FieldTraits signatureMark{.insertedMark = "S"};

// The processing fills these in; a declaration that delivers one is refused.
inline constexpr FieldTraits addedByProcessing{.insertedMark = "J"};
// Carries the same mark "J" as addedByProcessing, so the mark alone cannot tell the two apart;
// transient does.
inline constexpr FieldTraits addedForTheCheck{.insertedMark = "J", .transient = true};
inline constexpr FieldTraits addedForPrint{.insertedMark = "P"};

// The columns of the asset registers AVEUER and AVSE.
inline constexpr std::string_view designation = "Bezeichnung";
inline constexpr std::string_view acquisitionDate = "Anschaffungs-/Herstellungsdatum";
inline constexpr std::string_view cost = "Anschaffungs-/Herstellungskosten/Einlagewert";
inline constexpr std::string_view costTotal = "Summe Anschaffungs-/Herstellungskosten/Einlagewert";
inline constexpr std::string_view openingValue = "Buchwert zu Beginn des Gewinnermittlungszeitraums";
// Totals are spelled out in full because they are not just "Summe " plus the column's caption:
// here "Buchwert" becomes the plural "Buchwerte".
inline constexpr std::string_view openingValueTotal = "Summe Buchwerte zu Beginn des Gewinnermittlungszeitraums";
inline constexpr std::string_view additions = "Zugänge";
inline constexpr std::string_view additionsTotal = "Summe Zugänge";
inline constexpr std::string_view specialDepreciation = "Sonderabschreibung nach § 7g Absatz 5 und 6 EStG";
inline constexpr std::string_view specialDepreciationTotal = "Summe Sonderabschreibung nach § 7g Absatz 5 und 6 EStG";
inline constexpr std::string_view depreciation = "AfA";
inline constexpr std::string_view depreciationTotal = "Summe AfA";
inline constexpr std::string_view release = "Auflösungsbetrag";
inline constexpr std::string_view depreciationOrRelease = "AfA/Auflösungsbetrag";
// Belongs to the combined column depreciationOrRelease. The release column on its own has no
// caption for a total.
inline constexpr std::string_view depreciationOrReleaseTotal = "Summe AfA/Auflösungsbetrag";
inline constexpr std::string_view disposals = "Abgänge";
inline constexpr std::string_view disposalsTotal = "Summe Abgänge";
inline constexpr std::string_view closingValue = "Buchwert am Ende des Gewinnermittlungszeitraums";
inline constexpr std::string_view closingValueTotal = "Summe Buchwerte am Ende des Gewinnermittlungszeitraums";

// The columns of the supplementary balance ER.
inline constexpr std::string_view excessOpening = "Mehrbeträge zu Beginn des Gewinnermittlungszeitraums";
inline constexpr std::string_view excessOpeningTotal = "Summe Mehrbeträge zu Beginn des Gewinnermittlungszeitraums";
inline constexpr std::string_view shortfallOpening = "Minderbeträge zu Beginn des Gewinnermittlungszeitraums";
inline constexpr std::string_view shortfallOpeningTotal =
    "Summe Minderbeträge zu Beginn des Gewinnermittlungszeitraums";
inline constexpr std::string_view neutralChange = "Gewinnneutrale Zu- und Abgänge";
// The adjective loses its capital after "Summe": "Gewinnneutrale" turns into "gewinnneutrale", as
// "Gewinnwirksame" does in the totals below.
inline constexpr std::string_view neutralChangeTotal = "Summe gewinnneutrale Zu- und Abgänge";
inline constexpr std::string_view excessChange = "Gewinnwirksame Erhöhung und Minderung der Mehrbeträge";
inline constexpr std::string_view excessChangeTotal = "Summe gewinnwirksame Erhöhung und Minderung der Mehrbeträge";
inline constexpr std::string_view shortfallChange = "Gewinnwirksame Erhöhung und Minderung der Minderbeträge";
inline constexpr std::string_view shortfallChangeTotal =
    "Summe gewinnwirksame Erhöhung und Minderung der Minderbeträge";

// The columns of the investment deductions that are added back, in EUER and SE.
inline constexpr std::string_view singleAsset = "Einzelnes Wirtschaftsgut";
inline constexpr std::string_view actualCost = "Tatsächliche Anschaffungs-/Herstellungskosten im Wirtschaftsjahr";
inline constexpr std::string_view deductionAddedBack = "Hinzurechnung des Investitionsabzugsbetrages";
inline constexpr std::string_view costReduction = "Herabsetzungsbetrag";

// The partial-income method, in EUER, SE and ER.
inline constexpr std::string_view partialIncomeTotal =
    "Bereits berücksichtigte Beträge, für die das Teileinkünfteverfahren beziehungsweise § 8b KStG gilt (Gesamtbetrag)";
// Differs from partialIncomeTotal only in the closing bracket. The compiler joins the two
// literals, so the blank at the end of the first one is needed.
inline constexpr std::string_view partialIncomeCorrection =
    "Bereits berücksichtigte Beträge, für die das Teileinkünfteverfahren beziehungsweise § 8b KStG gilt "
    "(Korrekturbetrag)";

}  // namespace kalvo_77_2017::tables
