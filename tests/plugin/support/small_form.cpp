/*
 * Builds a small data kind out of constexpr tables and writes fixed findings into a result for a
 * fake rule set. makeSmallForm hands the container and field tables to makeDataKind, along with a
 * copied description in which only the uniqueness flag may differ. The tables are tied together by
 * addresses and by path text, so a renamed path has to change wherever it is spelled out. addError
 * and addHint share reportedField, so both kinds of finding land on the same field.
 */
#include "tests/plugin/support/small_form.h"

#include "comp/kalvozub2/model/zub_identifier.h"
#include "tests/runtime/support/sample_data_kind.h"

namespace kalvo::test {
namespace {

using rules::FieldTraits;
using rules::MetaFeldBeschreibung;

constexpr FieldTraits addedForTheCheck{.insertedMark = "J", .transient = true};
constexpr FieldTraits addedForPrint{.insertedMark = "P"};
constexpr FieldTraits onFirstPage{.firstPage = true};
constexpr FieldTraits notWritten{.transient = true};

constexpr std::string_view towns[] = {"Ulm", "", "Bonn & Beuel"};
constexpr rules::FieldFormat townFormat{"C", rules::OffeneEnumerationFormat{.maxLaenge = 20, .werte = towns}};
constexpr rules::FieldFormat brandFormat{"C", rules::OffeneEnumerationFormat{.maxLaenge = 20}};

// Stores the address of `traits`, not a copy. Pass one of the namespace-scope constants above,
// because a temporary would be gone while the table still points to it.
constexpr MetaFeldBeschreibung text(std::string_view id, const FieldTraits& traits = rules::ordinaryField) {
    return {.id = id, .format = &rules::test::textFormat, .traits = &traits};
}

constexpr MetaFeldBeschreibung header[] = {
    text("unterfallart"), text("ordNrArt"),
    text("vorgang"),      text("StNr"),
    text("ID"),           text("IDEhefrau"),
    text("Zeitraum"),     text("Erstelldatum"),
    text("Erstellzeit"),  text("AbsName"),
    text("AbsStr"),       text("AbsPlz"),
    text("AbsOrt"),       text("Bundesfinanzamtsnummer", addedForTheCheck),
};
constexpr MetaFeldBeschreibung lead[] = {
    text("0100070", onFirstPage),
    text("0100071"),
    text("0100072"),
    text("0100073"),
    text("0100074"),
    text("0100075"),
    text("0100076"),
};
constexpr MetaFeldBeschreibung nested[] = {text("nested", onFirstPage)};
constexpr MetaFeldBeschreibung statement[] = {
    text("6000017"),
    text("6000021"),
    text("6000026"),
    text("6000027", addedForPrint),
    {.id = "amount", .format = &rules::test::amountFormat, .maxRows = 99},
    {.id = "colour", .format = &rules::test::colourFormat},
    {.id = "town", .format = &townFormat},
};
constexpr MetaFeldBeschreibung annex[] = {
    text("asset"),
    {.id = "brand", .format = &brandFormat},
    text("scratch", notWritten),
};

// Each path used in `fields` also stands here, and a parent stands before its children. Only /AVSE
// sets maxUsb.
constexpr rules::MetaContainerBeschreibung containers[] = {
    {.path = "/Vorsatzdat", .maxIndex = 1},
    {.path = "/Vorsatzdat/Vorsatzdaten"},
    {.path = "/ESt1A", .maxIndex = 1},
    {.path = "/ESt1A/A"},
    {.path = "/ESt1A/A/B"},
    {.path = "/EUER", .maxIndex = 1},
    {.path = "/EUER/Main"},
    {.path = "/AVSE", .maxIndex = 1, .maxUsb = 99},
    {.path = "/AVSE/Rows"},
};
constexpr rules::FieldTable fields[] = {
    {"/Vorsatzdat/Vorsatzdaten", header},
    {"/ESt1A/A", lead},
    {"/ESt1A/A/B", nested},
    {"/EUER/Main", statement},
    {"/AVSE/Rows", annex},
};

// Path and id have to match the `amount` entry of `statement`, which `fields` places under
// /EUER/Main.
zub2::ZUBIdentifier reportedField() {
    return zub2::ZUBIdentifier::firstInstance("/EUER/Main/amount");
}

}  // namespace

std::unique_ptr<rules::IMetaDatenartVZApp> makeSmallForm(bool uniqueNames) {
    // A copy, so that the flag of one form does not leak into the shared sampleDescription.
    rules::MetaDatenartBeschreibung description = rules::test::sampleDescription;
    description.feldnamenEindeutig = uniqueNames;
    return rules::test::makeDataKind({.containers = containers, .fields = fields}, description);
}

void FakeValidator::Run::addError(const std::string& id) const {
    ergebnis.addFehler("Rule", id, reportedField(), "Fehler", rules::FehlerArt::WertFehler, {}, {}, {});
}

void FakeValidator::Run::addHint(const std::string& id) const {
    ergebnis.addHinweis("Rule", id, reportedField(), "Hinweis", rules::FehlerArt::WertFehler, {}, {}, {});
}

}  // namespace kalvo::test
