/*
 * Builds one data kind with fields of differing formats and checks what a field answers: its
 * properties by key, the lengths of its values, its Kennzahl for an instance, and the check and
 * conversion of a value. The tables are constants at namespace scope, and the fixture creates a
 * data kind from them for each test. Lengths and conversions depend on optional display settings;
 * without them the field's own form applies.
 */
#include <future>

#include <gmock/gmock.h>

#include "runtime/core/api/darstellungs_information.h"
#include "runtime/core/api/exceptions.h"
#include "runtime/core/formats/formal_error.h"
#include "runtime/fieldtypes/type_names.h"
#include "tests/runtime/meta/failure.h"
#include "tests/runtime/support/sample_data_kind.h"

namespace durvanrules_39_0::test {
namespace {

// The lengths shown to callers are 2 to 7, whereas a value is checked against 3. Keeping them
// apart lets the tests tell which one is used.
constexpr FieldFormat linesFormat{
    "C", StringFormat{.maxLaenge = 3, .angezeigteMinLaenge = 2, .angezeigteMaxLaenge = 7, .zeilenumbruch = true}};
// The limit of 1 is exceeded on purpose in the conversion test, where the value must pass all the
// same.
constexpr FieldFormat uncheckedFormat{"C", StringFormat{.maxLaenge = 1, .noValueValidation = true}};
constexpr FieldFormat periodFormat{"B", DatumBereichFormat{.muster = "dd.MM.yyyy", .trenner = "-"}};
constexpr FieldFormat tickFormat{"X", JaFormat{.wertWahr = "X"}};
constexpr FieldFormat taxNumberFormat{"A", VordefiniertFormat{.typ = feldtyp::steuernummer}};

// An entry 0 holds for the sample data kind, an entry 3 does not. That is why amount is mandatory
// on the form but not as a field.
constexpr std::uint32_t everyInstance[] = {0};
constexpr std::uint32_t thirdInstance[] = {3};
constexpr FieldTraits marked{
    .mandatoryIn = thirdInstance, .formMandatoryIn = everyInstance, .insertedMark = "J", .transient = true};

// The Kennzahl depends on the colour that keys the group, but not on the row.
constexpr IndexedSbKz kennzahlen[] = {{{1, 1}, {"30", "101"}}, {{3, 1}, {"31", "103"}}};
// Levels count from 0, so 2 is the row in indexes such as {1, 4, 9}.
constexpr Index rowLevel[] = {2};
constexpr FieldTraits byColour{
    .indexedSbKz = kennzahlen, .sbKzIndexField = "/F/G/colour", .sbKzRepetitionLevels = rowLevel};

constexpr MetaContainerBeschreibung containers[] = {{.path = "/F", .maxIndex = 1}, {.path = "/F/G", .maxIndex = 4}};
constexpr MetaFeldBeschreibung singles[] = {
    {.id = "amount", .format = &amountFormat, .sbKz = {"20", "111"}, .line = "7", .traits = &marked, .label = "Summe"},
    {.id = "lines", .format = &linesFormat},
    {.id = "unchecked", .format = &uncheckedFormat},
    {.id = "date", .format = &dateFormat},
    {.id = "period", .format = &periodFormat},
    {.id = "tick", .format = &tickFormat},
    {.id = "answer", .format = &yesNoFormat},
    {.id = "taxNumber", .format = &taxNumberFormat},
};
constexpr MetaFeldBeschreibung grouped[] = {
    {.id = "colour", .format = &colourFormat},
    {.id = "price", .format = &amountFormat, .maxRows = 9, .traits = &byColour},
};
constexpr FieldTable fields[] = {{"/F", singles}, {"/F/G", grouped}};

// Settings that differ from the own form of the formats in use, so that a conversion which ignores
// one of them shows up.
DarstellungsInformation foreignDisplay() {
    DarstellungsInformation display;
    display.setWert(DarstellungsInformation::datumTrenner, "/");
    display.setWert(DarstellungsInformation::datumBereichTrenner, "-");
    display.setWert(DarstellungsInformation::datumReihenfolge, "MTJ");
    display.setWert(DarstellungsInformation::datumNullenOptional, "j");
    display.setWert(DarstellungsInformation::wertWahr, "sí");
    display.setWert(DarstellungsInformation::wertFalsch, "nunca");
    display.setWert(DarstellungsInformation::dezimalTrenner, ".");
    return display;
}

class Field : public testing::Test {
protected:
    // The reference belongs to the data kind of the running test and must not be kept beyond it.
    // An unknown name throws in getMetaFeld(), so no null pointer is dereferenced.
    const IMetaFeld& field(std::string_view name) const {
        return *dataKind_->getMetaDataValidierung().getMetaFeld(name);
    }

    std::pair<int, int> lengths(std::string_view name, const MetaParams& params = {}) const {
        return {boost::any_cast<int>(field(name).getWertParams("MinLaenge", params)),
                boost::any_cast<int>(field(name).getWertParams("MaxLaenge", params))};
    }

private:
    std::unique_ptr<MetaDatenartVZApp> dataKind_ = makeDataKind({containers, fields});
};

TEST_F(Field, AnswersFromItsRowItsFormatAndItsDataKind) {
    const IMetaFeld& amount = field("amount");
    EXPECT_EQ(amount.getName(), "amount");
    EXPECT_EQ(amount.get(IMetaFeld::KEY_FormatKennzeichen), "P");
    EXPECT_EQ(amount.get(IMetaFeld::KEY_OberflaechenText), "Summe");
    EXPECT_EQ(amount.get(IMetaFeld::KEY_EingefuegtKennzeichen), "J");
    EXPECT_TRUE(amount.get(IMetaFeld::KEY_TransientField));
    EXPECT_FALSE(amount.get(IMetaFeld::KEY_Pflichtfeld));
    EXPECT_TRUE(amount.get(IMetaFeld::KEY_VordruckPflichtfeld));
    EXPECT_EQ(amount.get(IMetaFeld::KEY_Feldtyp), "GeldBetragMitCent");
    EXPECT_EQ(amount.get(IMetaFeld::KEY_DezimalTrenner), ',');
    EXPECT_TRUE(amount.get(IMetaFeld::KEY_EnumerationCategoryValues).empty());
    // Amount has no error text of its own and gives an empty value, while colour gets one for its
    // list of values.
    EXPECT_TRUE(amount.getWert("Fehlertext").empty());
    EXPECT_EQ(dynamic_cast<const MetaFeld&>(amount).getWurzelContainer()->getName(), amount.getRecord().formPart->name);

    EXPECT_EQ(field("colour").get(IMetaFeld::KEY_Fehlertext), formalErrorText(FormalText::UngueltigerWert, false));
    EXPECT_EQ(field("colour").get(IMetaFeld::KEY_EnumerationCategoryValues).at("r").at("Ton"), "warm");
}

TEST_F(Field, AnswersEveryAllowedKeyAndRefusesOthers) {
    // Every key on the list must be answerable without parameters, even those that also accept
    // some. A new key changes the count.
    EXPECT_EQ(field("date").getErlaubteSchluessel().size(), 47U);
    for (const std::string& key : field("date").getErlaubteSchluessel()) {
        EXPECT_NO_THROW(field("date").getWert(key)) << key;
    }
    EXPECT_THROW(field("date").getWert("Vordruck"), SchluesselNichtDefiniertException);
    EXPECT_THROW(field("date").getWertParams("Vordruck", {}), SchluesselNichtDefiniertException);
}

TEST_F(Field, GivesThreadsThatAskFirstTheSameValue) {
    const auto ask = [&] { return &field("amount").getWert("DruckText"); };
    // std::launch::async forces a second thread; a deferred call would run inside get() on this
    // one. Equal addresses show that both threads received the same stored value rather than one
    // each.
    auto other = std::async(std::launch::async, ask);
    const boost::any* own = ask();
    EXPECT_EQ(other.get(), own);
}

TEST_F(Field, ShowsItsLengthsInTheOwnFormAndUnderDisplayOptions) {
    // Optional zeros shorten a date to 8 characters, as in 1/1/2017, and a period to 8 + 1 + 8 =
    // 17. "sí" counts as 2, so characters are counted and not UTF-8 bytes, and "nunca" gives
    // answer its 5. Amount stays the same because one separator replaces another.
    const struct {
        const char* name;
        std::pair<int, int> own, displayed;
    } cases[] = {
        {"amount", {4, 16}, {4, 16}}, {"lines", {2, 7}, {2, 7}},      {"colour", {1, 2}, {1, 2}},
        {"date", {10, 10}, {8, 10}},  {"period", {21, 21}, {17, 21}}, {"tick", {1, 1}, {2, 2}},
        {"answer", {1, 1}, {2, 5}},
    };
    for (const auto& expected : cases) {
        EXPECT_EQ(lengths(expected.name), expected.own) << expected.name;
        // Display information without any setting must behave like none at all.
        EXPECT_EQ(lengths(expected.name, {DarstellungsInformation()}), expected.own) << expected.name;
        EXPECT_EQ(lengths(expected.name, {foreignDisplay()}), expected.displayed) << expected.name;
    }
    EXPECT_EQ(failureOf<std::runtime_error>([&] {
                  lengths("lines", {1, 2});
              }),
              "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter darf hoechstens 1 sein");
    EXPECT_EQ(failureOf<std::runtime_error>([&] { lengths("date", {1}); }),
              "Falscher Datentyp fuer Parameter (erwartet: DarstellungsInformation).");
}

TEST_F(Field, FindsTheKennzahlOfAnInstance) {
    // An instance outside the limits has no Kennzahl: amount has one row, the group ends at 4, and
    // row 0 does not exist. For price the key decides: "r" finds the entry starting with 1 and
    // "bl" the one starting with 3, whatever the group index or row, while "g" has no entry.
    // Amount is not keyed, so any key there finds nothing.
    const struct {
        const char* name;
        Indexes indexes;
        const char* key;
        SbKz expected;
    } cases[] = {
        {"amount", {1, 1}, "", {"20", "111"}},
        {"amount", {1, 2}, "", {}},
        {"amount", {1}, "", {}},
        {"amount", {1, 1}, "r", {}},
        {"lines", {1, 1}, "", {}},
        {"price", {1, 4, 9}, "r", {"30", "101"}},
        {"price", {1, 1, 2}, "bl", {"31", "103"}},
        {"price", {1, 1, 1}, "g", {}},
        {"price", {1, 1, 1}, "", {}},
        {"price", {1, 1, 1}, "x", {}},
        {"price", {1, 5, 1}, "r", {}},
        {"price", {1, 1, 0}, "r", {}},
    };
    for (const auto& query : cases) {
        EXPECT_EQ(field(query.name).getSbKz(query.indexes, query.key), query.expected)
            << query.name << testing::PrintToString(query.indexes) << query.key;
    }
}

TEST_F(Field, ChecksASingleValue) {
    const auto check = [&](std::string_view name, const std::string& value) {
        // A faulty value throws instead of returning false, and the type of the result varies:
        // bool for amount, ValidType for the tax number, which is not checked here.
        return field(name).getWertParams("Validierung", {value});
    };
    EXPECT_TRUE(boost::any_cast<bool>(check("amount", "1,50")));
    EXPECT_EQ(failureOf<std::runtime_error>([&] { check("amount", "1,5"); }),
              "Der Wert '1,5' ist fuer das Feld '/F/amount' nicht gueltig.");
    EXPECT_EQ(boost::any_cast<ValidType>(check("taxNumber", "nonsense")), ValidType::NotChecked);
    EXPECT_EQ(failureOf<std::runtime_error>([&] { field("amount").getWertParams("Validierung", {}); }),
              "Unerwarteter Fehler beim Aufruf des internen Schluessels MetaFeld::KEY_Validierung.");
}

TEST_F(Field, ConvertsValidValuesToAndFromTheirDisplayForm) {
    const DarstellungsInformation display = foreignDisplay();
    const struct {
        const char *name, *own, *displayed;
    } cases[] = {{"amount", "1,50", "1.50"}, {"date", "24.12.2017", "12/24/2017"}, {"answer", "2", "nunca"}};
    for (const auto& value : cases) {
        const IMetaFeld& converting = field(value.name);
        // The flag gives the direction, true towards the display form and false back to the own
        // form. A value is checked against the form it comes from, so each sample is chosen to be
        // invalid in the other form: "1.50" lacks the comma that amount expects.
        EXPECT_EQ(converting.konvertiereWert(value.own, &display, true, nullptr), value.displayed);
        EXPECT_EQ(converting.konvertiereWert(value.displayed, &display, false, nullptr), value.own);
        EXPECT_THROW(converting.konvertiereWert(value.displayed, &display, true, nullptr), FormalUngueltigException);
        EXPECT_THROW(converting.konvertiereWert(value.own, &display, false, nullptr), FormalUngueltigException);
    }
    // The line break is reduced to "\n", which leaves 3 characters and so just fits the limit. A
    // field without validation keeps its text as it is.
    EXPECT_EQ(field("lines").konvertiereWert("a\r\nb", nullptr, false, nullptr), "a\nb");
    EXPECT_EQ(field("unchecked").konvertiereWert("a\r\nb", nullptr, false, nullptr), "a\r\nb");
    // "abcd" exceeds the limit of 3. The message also has to name the place of the value, here row
    // 1 of lines.
    EXPECT_THAT(
        failureOf<FormalUngueltigException>([&] { field("lines").konvertiereWert("abcd", nullptr, true, nullptr); }),
        testing::AllOf(
            testing::StartsWith("Der Wert 'abcd' ist mit der gegebenen Darstellungsinformation formal ungueltig: "),
            testing::HasSubstr("/[]/lines[1]")));
}

}  // namespace
}  // namespace durvanrules_39_0::test
