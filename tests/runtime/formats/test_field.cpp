/*
 * Runs a single format definition against values and reduces the outcome to a verdict, a key and a
 * text. The constructor builds the format and its display settings once; a test may then set the
 * public members, which take effect from the next check on. A check uses a fresh collector of
 * findings, so calls do not influence each other. The expectation helpers build on the check, the
 * conversion and the comparison.
 */
#include "tests/runtime/formats/test_field.h"

#include "runtime/core/facades/daten_impl.h"
#include "runtime/core/facades/ergebnis_facade.h"
#include "tests/runtime/support/sample_data_kind.h"

namespace durvanrules_39_0 {
namespace {

// Replaces the path of a field with its bare name, so that expected messages can simply contain F.
struct DatenWithBareNames final : DatenImpl {
    std::string getPfadText(const IIdentifier* field) const override { return field->getName(); }
};

}  // namespace

DarstellungsInformation toDarstellung(const Options& options) {
    DarstellungsInformation darstellung;
    for (const auto& [key, value] : options) {
        darstellung.setWert(key, value);
    }
    return darstellung;
}

Options dateOptions(const char* trenner, const char* bereichTrenner, const char* reihenfolge,
                    const char* nullenOptional) {
    return {{"DatumTrenner", trenner},
            {"DatumBereichTrenner", bereichTrenner},
            {"DatumReihenfolge", reihenfolge},
            {"DatumNullenOptional", nullenOptional}};
}

const IMetaDataValidierung& testMeta() {
    // Static, because the returned reference points into the data kind, which must outlive the
    // call.
    static const auto dataKind = test::makeDataKind();
    return dataKind->getMetaDataValidierung();
}

// The comma and 2017 match the data kind of testMeta, so format and display agree.
TestField::TestField(const MetaFormatBeschreibung& record, const Options& options)
    : format_(createFormatDefinition(record)), darstellung_(',', toDarstellung(options), 2017) {}

Outcome TestField::check(std::string_view value) const {
    const RtExternalIdentifier field("F", {1, 1}, noLevel);
    const DatenWithBareNames daten;
    ErgebnisFacade findings;
    Outcome outcome{format_->pruefeFormat(
        {value, field, findings, nurPruefen, darstellung_, defdaten, nullptr, daten, quelldatenart}, testMeta())};

    // A refused value must leave exactly one value error; a valid one, or a check that only tests,
    // must leave none.
    EXPECT_EQ(findings.getAnzahl(FehlerArt::WertFehler),
              outcome.verdict == PruefErgebnis::Gueltig || nurPruefen ? 0 : 1)
        << value;
    for (const ErgebnisFacade::Finding& finding : findings.getErgebnisse()) {
        EXPECT_EQ(finding.kind, ErgebnisFacade::Kind::Fehler);
        EXPECT_EQ(finding.regelName, "formalePruefung");
        outcome.key = finding.id;
        outcome.text = finding.text;
    }
    return outcome;
}

std::string TestField::toInternal(std::string_view displayed) const {
    return format_->konvertiere(displayed, darstellung_, false, defdaten);
}

void TestField::expectKeys(std::initializer_list<std::pair<std::string_view, std::string_view>> cases) const {
    for (const auto& [value, key] : cases) {
        EXPECT_EQ(check(value).key, key) << value;
    }
}

void TestField::expectDisplayedAs(std::string_view internal, std::string_view displayed) const {
    // The check gets the displayed form, since that is what a user types; the internal form may be
    // invalid under the same options.
    EXPECT_EQ(check(displayed).text, "") << displayed;
    EXPECT_EQ(format_->konvertiere(internal, darstellung_, true, defdaten), displayed);
    EXPECT_EQ(toInternal(displayed), internal);
}

void TestField::expectAscending(const std::vector<std::string_view>& values) const {
    for (std::size_t a = 0; a < values.size(); ++a) {
        for (std::size_t b = 0; b < values.size(); ++b) {
            // Each pair is compared in both orders and with itself, and the result must be exactly
            // -1, 0 or 1: for a = 2 and b = 0 it is 1 - 0 = 1.
            EXPECT_EQ(format_->vergleiche(values[a], values[b]), (a > b) - (a < b)) << values[a] << " " << values[b];
        }
    }
}

}  // namespace durvanrules_39_0
