/*
 * Checks how a field's value is rewritten for another field: rounding, sign change, date patterns,
 * truncation, yes/no wording and value assignments. Formats are declared as constants, bound to
 * names in one table and turned into data kinds from which field() picks source and target.
 * transform() then sends the request through getWertParams with the key "WertTransformation", the
 * same entry the fields offer to callers. Tables of cases cover the results, and a last test
 * covers the error messages.
 */
#include <string>

#include <gmock/gmock.h>

#include "runtime/core/meta/meta_feld.h"
#include "runtime/fieldtypes/transform/wert_transformation.h"
#include "tests/runtime/support/sample_data_kind.h"

namespace durvanrules_39_0 {
namespace {

using testing::StartsWith;
using testing::ThrowsMessage;

constexpr FieldFormat whole{"G", ZahlFormat{.vorzeichen = true, .nachkommastellen = 0}};
// No decimal place is required and two are allowed, so 1,50 is written as 1,5 and 100,00 as 100.
constexpr FieldFormat decimal{"G", ZahlFormat{.vorzeichen = true, .nachkommastellen = 0, .maxNachkommastellen = 2}};
constexpr FieldFormat shortText{"C", StringFormat{.maxLaenge = 3, .angezeigteMaxLaenge = 3}};
// Without a maximum length, TRUNCATE has nothing to cut to and leaves the text whole.
constexpr FieldFormat endless{"C", StringFormat{}};
constexpr FieldFormat isoDate{"D", DatumFormat{.muster = "yyyy-MM-dd"}};
// Carries no year, so a value can be converted into this field but not from it into a full date.
constexpr FieldFormat dayAndMonth{"D", DatumFormat{.muster = "dd.MM"}};
constexpr FieldFormat partlyKnown{"D",
                                  DatumFormat{.muster = "dd.MM.yyyy", .teilBekanntArt = TeilBekanntArt::JahrOptional}};
constexpr FieldFormat range{"B", DatumBereichFormat{.muster = "dd.MM.yyyy", .trenner = "-"}};
constexpr FieldFormat shortRange{"B", DatumBereichFormat{.muster = "dd.MM", .trenner = "/"}};
constexpr FieldFormat tick{"X", JaFormat{.wertWahr = "X"}};
constexpr FieldFormat word{"Y", JaNeinFormat{.wertWahr = "ja", .wertFalsch = "nein"}};
constexpr FieldFormat monthYear{"V", VordefiniertFormat{.typ = "DATUM_MMJJ"}};
constexpr FieldFormat shortDate{"V", VordefiniertFormat{.typ = "DATUM_TTMMJJ"}};
constexpr FieldFormat state{"V", VordefiniertFormat{.typ = "Laenderkuerzel"}};
constexpr FieldFormat bic{"V", VordefiniertFormat{.typ = "BIC"}};
constexpr FieldFormat familyKey{"V", VordefiniertFormat{.typ = "FAMKASchluessel"}};

constexpr MetaContainerBeschreibung containers[] = {{.path = "/F", .maxIndex = 1}};
// Rows hold the address of a format, not a copy, so every format needs static storage duration.
constexpr MetaFeldBeschreibung rows[] = {
    {"amount", &test::amountFormat},
    {"whole", &whole},
    {"decimal", &decimal},
    {"text", &test::textFormat},
    {"short", &shortText},
    {"endless", &endless},
    {"date", &test::dateFormat},
    {"iso", &isoDate},
    {"day", &dayAndMonth},
    {"partly", &partlyKnown},
    {"range", &range},
    {"shortRange", &shortRange},
    {"tick", &tick},
    {"word", &word},
    {"answer", &test::yesNoFormat},
    {"colour", &test::colourFormat},
    {"monthYear", &monthYear},
    {"shortDate", &shortDate},
    {"state", &state},
    {"bic", &bic},
    {"familyKey", &familyKey},
};
constexpr FieldTable tables[] = {{"/F", rows}};

/// A field of a data kind with that decimal separator.
const IMetaFeld& field(std::string_view name, char separator = ',') {
    // Each data kind is built once, on first use, and lives until the program ends, so the
    // references returned stay valid. The fields belong to their data kind, hence one for each
    // decimal separator.
    static const auto withComma = test::makeDataKind({containers, tables});
    static const auto withPoint = test::makeDataKind({containers, tables}, {.dezimaltrenner = '.'});
    return *(separator == ',' ? withComma : withPoint)->getMetaDataValidierung().getMetaFeld(name);
}

std::string transform(const IMetaFeld& from, const std::string& value, const IMetaFeld& to, const std::string& art,
                      bool zeroIfNegative = false) {
    // The parameters travel as boost::any, which remembers the exact type. The constant therefore
    // has to be a std::string, since a bare literal would be stored as a pointer.
    return boost::any_cast<std::string>(
        from.getWertParams("WertTransformation", {value, &to, art, std::string("fix"), zeroIfNegative}));
}

// The last member is the full result in expectResults, but just the beginning of the error message
// in NamesTheFieldsWhenItFails.
struct Case {
    const char* from;
    const char* value;
    const char* art;
    const char* to;
    const char* expected;
};

void expectResults(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " " + c.art + " " + c.to);
        // Catches an exception within its row, so the remaining rows still run and the trace names
        // the one that failed.
        EXPECT_NO_THROW(EXPECT_EQ(transform(field(c.from), c.value, field(c.to), c.art), c.expected));
    }
}

// RUNDEN moves halves away from zero (-1,50 to -2), AUFRUNDEN goes towards larger values (-1,50 to
// -1) and ABRUNDEN towards smaller ones (-1,25 to -2). Combined kinds round before they change the
// sign: 1,25 goes up to 2 and becomes -2, whereas the other order would give -1. Rounding is to
// whole numbers even if the target has decimal places, so 12,34 becomes 12,00.
TEST(Transformation, RoundsNumbersAndWritesThemWithThePlacesOfTheTarget) {
    expectResults({
        {"amount", "-1,50", "RUNDEN", "whole", "-2"},
        {"amount", "-1,50", "AUFRUNDEN", "whole", "-1"},
        {"amount", "-1,25", "ABRUNDEN", "whole", "-2"},
        {"amount", "99,50", "RUNDEN", "decimal", "100"},
        {"amount", "12,34", "RUNDEN", "amount", "12,00"},
        {"amount", "1,50", "RUNDEN_UND_VORZEICHEN_WECHSEL", "whole", "-2"},
        {"amount", "1,25", "AUFRUNDEN_UND_VORZEICHEN_WECHSEL", "whole", "-2"},
        {"amount", "1,75", "ABRUNDEN_UND_VORZEICHEN_WECHSEL", "whole", "-1"},
        {"amount", "1,50", "VORZEICHEN_WECHSEL", "decimal", "-1,5"},
        {"amount", "-10,00", "VORZEICHEN_WECHSEL", "decimal", "10"},
        {"amount", "0,00", "VORZEICHEN_WECHSEL", "amount", "0,00"},
        {"whole", "7", "", "amount", "7,00"},
        {"decimal", "7,5", "NONE", "amount", "7,50"},
        {"amount", "12,34", "NONE", "text", "12,34"},
    });
    // A number is read with the separator of the source field and written with that of the target.
    EXPECT_EQ(transform(field("whole"), "7", field("amount", '.'), "NONE"), "7.00");
    EXPECT_EQ(transform(field("amount", '.'), "7.25", field("amount"), "VORZEICHEN_WECHSEL"), "-7,25");
    // The flag looks at the result, not at the input: -1,50 rounds to -2 and is replaced by zero,
    // while the next line changes the sign first and keeps 1,50.
    EXPECT_EQ(transform(field("amount"), "-1,50", field("amount", '.'), "RUNDEN", true), "0.00");
    EXPECT_EQ(transform(field("amount"), "-1,50", field("amount"), "VORZEICHEN_WECHSEL", true), "1,50");
}

// The following year of 29 February is 28 February, as no leap year follows another. A wholly
// unknown date stays 00.00.0000. Text targets receive the date in the pattern of the source.
TEST(Transformation, RewritesDates) {
    expectResults({
        {"date", "15.03.2017", "", "iso", "2017-03-15"},
        {"iso", "2017-03-15", "", "day", "15.03"},
        {"date", "15.03.2017", "", "monthYear", "03.17"},
        {"date", "15.03.2017", "", "text", "15.03.2017"},
        {"date", "29.02.2016", "FOLGE_JAHR", "date", "28.02.2017"},
        {"date", "29.02.2028", "FOLGE_JAHR", "shortDate", "28.02.29"},
        {"date", "29.12.2016", "FOLGE_JAHR", "date", "29.12.2017"},
        {"partly", "00.00.0000", "FOLGE_JAHR", "partly", "00.00.0000"},
        {"range", "01.02.2017-30.11.2017", "", "shortRange", "01.02/30.11"},
        {"range", "01.02.2017-30.11.2017", "", "endless", "01.02.2017-30.11.2017"},
    });
}

// Truncation counts characters, not bytes: in UTF-8 the ö takes two bytes, and a cut after three
// bytes would split it. Yes/no values are translated into the wording of a yes/no target but
// copied as they are into a text. Without assignments, an enumeration value is passed on
// unchanged.
TEST(Transformation, CutsTextsAndTranslatesAnswers) {
    expectResults({
        {"text", "Größe", "TRUNCATE", "short", "Grö"},
        {"text", "Größe", "TRUNCATE", "endless", "Größe"},
        {"tick", "X", "", "word", "ja"},
        {"tick", "X", "", "text", "X"},
        {"answer", "1", "", "word", "ja"},
        {"answer", "2", "", "word", "nein"},
        {"answer", "2", "", "text", "2"},
        {"colour", "r", "WERTE_ZUORDNUNG", "text", "r"},
        {"bic", "ABCDDEFF", "", "text", "ABCDDEFF"},
        {"amount", "1,00", "KONSTANTE_ZUORDNUNG", "text", "fix"},
        {"state", "BY", "", "amount", "BY"},  // Whatever needs definition data goes unchecked.
    });
}

/// The tables cannot give a field value assignments.
struct FieldWithAssignments : MetaFeld {
    using MetaFeld::MetaFeld;

    // Answers just the request for assignments to the target "text". Everything else, including
    // "WertTransformation", goes to the base class, whose work leads back here through the virtual
    // call.
    boost::any getWertParams(std::string_view key, const MetaParams& params) const override {
        if (key == KEY_WertZuordnung && boost::any_cast<std::string>(params.at(0)) == "text") {
            return TextMap{{"r", "red"}};
        }
        return MetaFeld::getWertParams(key, params);
    }
};

TEST(Transformation, LooksEnumerationValuesUpForTheTarget) {
    const auto dataKind = test::makeDataKind();
    const FieldWithAssignments colour(*dataKind, field("colour").getRecord());
    // The assignments matter for WERTE_ZUORDNUNG alone, and a value without an entry, such as g,
    // is kept.
    EXPECT_EQ(transform(colour, "r", field("text"), "WERTE_ZUORDNUNG"), "red");
    EXPECT_EQ(transform(colour, "g", field("text"), "WERTE_ZUORDNUNG"), "g");
    EXPECT_EQ(transform(colour, "r", field("text"), "NONE"), "r");
}

// Two messages are told apart: "kann nicht" when the value cannot be read or converted, and "nicht
// gueltig" when the finished result breaks the rules of the target. The number with twenty nines
// exceeds 64 bits and must fail instead of wrapping around.
TEST(Transformation, NamesTheFieldsWhenItFails) {
    const Case failures[] = {
        {"amount", "1,00", "TRUNCATE", "text",
         "Der Wert '1,00' kann nicht vom Quellfeld '/F/amount' ins Zielfeld '/F/text' transformiert werden."},
        {"amount", "1,00", "VERDOPPELN", "text", "Der Wert '1,00' kann nicht"},
        {"whole", "99999999999999999999", "RUNDEN", "text", "Der Wert '99999999999999999999' kann nicht"},
        {"day", "15.03", "", "date", "Der Wert '15.03' kann nicht"},
        {"date", "15.", "", "date", "Der Wert '15.' kann nicht"},
        {"familyKey", "FK1", "", "text", "Der Wert 'FK1' kann nicht"},
        {"decimal", "12,345", "", "amount", "Der Wert '12,345' ist fuer das Zielfeld '/F/amount' nicht gueltig."},
        {"state", "", "", "text", "Der Wert '' ist fuer das Zielfeld"},
    };
    for (const Case& c : failures) {
        EXPECT_THAT([&] { transform(field(c.from), c.value, field(c.to), c.art); },
                    ThrowsMessage<std::runtime_error>(StartsWith(c.expected)));
    }
    const std::string text = "x";
    const IMetaFeld* none = nullptr;
    // Three malformed lists: too few parameters, a null target field, and an int 1 where a bool is
    // required, which boost::any does not convert.
    for (const MetaParams& params :
         {MetaParams{text}, {text, none, text, text, true}, {text, &field("text"), text, text, 1}}) {
        EXPECT_THAT([&] { field("text").getWertParams("WertTransformation", params); },
                    ThrowsMessage<std::runtime_error>(StartsWith("Der zweite Parameter muss drei Referencen")));
    }
    // Calls the number transformation directly, without the field around it. The message then
    // names the unsupported kind and the source field and ends in a line break.
    const KonvertierungsInformation truncate(Konvertierungsart::TRUNCATE);
    EXPECT_THAT([&] { getWertTransformation("Zahl").transformiere("1", truncate, field("whole"), field("text")); },
                ThrowsMessage<std::runtime_error>(
                    "Die Konvertierungsart 'TRUNCATE' wird fuer das Feld 'whole' nicht unterstuetzt\n"));
}

}  // namespace

}  // namespace durvanrules_39_0
