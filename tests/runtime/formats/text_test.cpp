/*
 * Tests text fields, closed and open enumerations, and yes or no fields, together with the wording
 * of their errors. The tests check values through a TestField and compare the key, the text or the
 * verdict that comes back. Display options decide which form counts as input: once a display text
 * is in force, the stored value it replaces is refused. Sorting differs by kind, by letters for
 * texts and open lists, by list position for closed ones.
 */
#include "runtime/core/api/meta_feld.h"
#include "runtime/core/formats/format_string.h"
#include "tests/runtime/formats/test_field.h"

namespace durvanrules_39_0 {
namespace {

using testing::ElementsAre;
using testing::Optional;

constexpr std::string_view categories[] = {"Anlage", "Paragraf"};
// Entries pair with the categories by position: "G" belongs to "Anlage" and "15" to "Paragraf".
constexpr std::string_view trade[] = {"G", "15"};
constexpr std::string_view farming[] = {"L", "13"};
// The list runs 2, 1 against numeric order; the tests of sorting and of the answered lists rely on
// that.
constexpr EnumerationsWert incomes[] = {{"2", "Gewerbebetrieb", trade}, {"1", "Landwirtschaft", farming}};
constexpr EnumerationFormat income{.werte = incomes, .kategorien = categories};

TEST(Text, ChecksPatternThenLineBreaksThenLengthInCharacters) {
    const TestField field(StringFormat{.minLaenge = 2, .maxLaenge = 3, .muster = "[^0-9]*"});
    // The pattern bars digits but not line breaks, so "abc\n1" fails the pattern and "abc\n" the
    // line break check, although it is also too long. Lengths count characters, not bytes: "äöü"
    // takes six bytes in UTF-8 yet fits a maximum of 3.
    field.expectKeys({
        {"äöü", ""},
        {"ab", ""},
        {"abc\n1", "stringFalschesMuster"},
        {"abc\n", "stringMitNewline"},
        {"a\rb", "stringMitNewline"},
        {"ä", "stringZuKurz"},
        {"abcd", "stringZuLang"},
    });
    EXPECT_EQ(field.check("a").text, "Das Feld '$F$' muss mindestens 2 Zeichen enthalten.");
    EXPECT_EQ(field.check("abcd").text, "Das Feld '$F$' darf maximal 3 Zeichen enthalten.");
    TestField(StringFormat{.zeilenumbruch = true}).expectKeys({{"a\nb", ""}, {"", ""}});
}

TEST(Text, FillsFieldAndValueIntoTheMessageOfAPatternOrAnEnumeration) {
    const TestField field(StringFormat{.muster = "[0-9]{5}", .fehlertext = "'$Feld.Wert$' passt nicht in '$Feld$'."});
    // The placeholders become the typed value and the field's name, which keeps its dollar signs.
    EXPECT_EQ(field.check("123456").text, "'123456' passt nicht in '$F$'.");
    EXPECT_EQ(TestField(income).check("3").text, "Das Feld '$F$' enthält einen ungültigen Wert.");
    EXPECT_EQ(TestField(EnumerationFormat{.fehlertext = "Nicht in $Feld$", .werte = incomes}).check("3").text,
              "Nicht in $F$");
}

TEST(Text, SortsWithoutRegardToCaseAndWithUmlautsFirst) {
    const TestField field(StringFormat{});
    // The underscore after the letters fits a comparison in upper case: its code 95 lies above "Z"
    // at 90 but below "a" at 97.
    field.expectAscending({"Ä", "a", "AB", "b", "_"});
    // Texts that differ just in case compare as equal, so a result of 0 does not mean identical
    // texts.
    EXPECT_EQ(field->vergleiche("de", "DE"), 0);
    EXPECT_EQ(field.get(IMetaFeld::KEY_MinLaenge), 1);
}

TEST(Enumeration, TakesItsDisplayTextsOnlyWhenAskedTo) {
    TestField(income).expectKeys({{"2", ""}, {"Gewerbebetrieb", "stringFalschesMuster"}});

    const Options convert = {{"KonvertiereEnumerationen", "j"}};
    const TestField field(income, convert);
    // With conversion on, the internal value "2" is no longer valid input, and the display text
    // must match in case.
    field.expectKeys({{"2", "stringFalschesMuster"}, {"gewerbebetrieb", "stringFalschesMuster"}});
    field.expectDisplayedAs("1", "Landwirtschaft");

    constexpr EnumerationsWert bare[] = {{"01"}};
    // An entry without a display text is shown as its own value.
    TestField(EnumerationFormat{.werte = bare}, convert).expectDisplayedAs("01", "01");
}

TEST(Enumeration, SortsInListOrderWithUnknownValuesLast) {
    // "0" is not in the list and therefore sorts behind both entries.
    TestField(income).expectAscending({"2", "1", "0"});
}

TEST(Enumeration, AnswersItsListsAndCategories) {
    const TestField field(income);
    EXPECT_THAT(field.get(IMetaFeld::KEY_EnumerationWerte), Optional(ElementsAre("2", "1")));
    EXPECT_THAT(field.get(IMetaFeld::KEY_EnumerationOberflaechenwerte),
                Optional(ElementsAre("Gewerbebetrieb", "Landwirtschaft")));
    // The map leads from the value to the category and then to the entry: "2", "Anlage", "G".
    EXPECT_EQ(field.get(IMetaFeld::KEY_EnumerationCategoryValues)->at("2").at("Anlage"), "G");
    EXPECT_EQ(field.get(IMetaFeld::KEY_Zeilenumbruch), std::nullopt);

    const FormatDefinitionString format(income);
    EXPECT_FALSE(format.hatKategorieWerte("3"));
    EXPECT_EQ(format.getKategorieWerte("1").at("Paragraf"), "13");
}

TEST(Enumeration, AnOpenOneOnlySuggests) {
    constexpr std::string_view suggestions[] = {"b", "a"};
    const TestField field(OffeneEnumerationFormat{.maxLaenge = 3, .werte = suggestions});
    field.expectKeys({{"xyz", ""}, {"wxyz", "stringZuLang"}});
    // An open list sorts by letters, although its suggestions stand as b, a and are answered in
    // that order.
    field.expectAscending({"a", "b"});
    EXPECT_EQ(field->getFeldtyp(), "NichtAbgeschlosseneEnumeration");
    EXPECT_THAT(field.get(IMetaFeld::KEY_EnumerationWerte), Optional(ElementsAre("b", "a")));
}

TEST(JaNein, AcceptOnlyTheirTextsOrTheDisplayedOnes) {
    const TestField ja(JaFormat{"X"});
    ja.expectKeys({{"X", ""}, {"x", "feldJaFalsch"}});
    const TestField displayedJa(JaFormat{"X"}, {{"WertWahr", "true"}});
    displayedJa.expectDisplayedAs("X", "true");
    // The stored "X" is refused once "true" is displayed, and the message names the displayed
    // text.
    EXPECT_EQ(displayedJa.check("X").text,
              "'$F$': Unzulässiges Zeichen: Es darf nur 'true' (für Ja) eingetragen werden.");

    // Just the text for no is replaced, so yes keeps its stored "2" on display.
    const TestField jaNein(JaNeinFormat{"2", "10"}, {{"WertFalsch", "nein"}});
    jaNein.expectDisplayedAs("2", "2");
    jaNein.expectDisplayedAs("10", "nein");
    jaNein.expectKeys({{"10", "feldJaNeinFalsch"}});
    EXPECT_THAT(jaNein.check("3").text, testing::HasSubstr("nur '2' (für Ja) oder 'nein' (für Nein)"));
    // Yes comes before no; by letters "10" would precede "2".
    jaNein.expectAscending({"2", "10"});
    EXPECT_EQ(jaNein.get(IMetaFeld::KEY_MinLaenge), 1);
    // The lengths come from the stored texts "2" and "10", not from the displayed "nein" with its
    // 4 characters.
    EXPECT_EQ(jaNein.get(IMetaFeld::KEY_MaxLaenge), 2);
}

TEST(FormalErrors, SourceDataGetTheirOwnWording) {
    TestField field(JaFormat{"X"});
    field.quelldatenart = true;
    EXPECT_EQ(field.check("x").text, "Der im Feld '$F$' enthaltene Wert darf nur 'X' (für Ja) sein.");
}

TEST(FormalErrors, ACheckThatReportsNothingStillGivesItsVerdict) {
    TestField field(JaFormat{"X"});
    // The verdict is still returned, but no finding is recorded, which leaves the key empty.
    field.nurPruefen = true;
    EXPECT_EQ(field.check("x").verdict, PruefErgebnis::FormalerFehler);
    EXPECT_EQ(field.check("x").key, "");
}

}  // namespace
}  // namespace durvanrules_39_0
