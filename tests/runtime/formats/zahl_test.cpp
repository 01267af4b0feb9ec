/*
 * Tests number fields: which error a value gets, how its message is worded, and how numbers are
 * displayed, sorted and described. A check reports a single error, so the order of its steps
 * decides the key when several things are wrong. A format that leaves a limit unset drops that
 * check, while 0 decimal places is a limit of its own. Values use the displayed decimal separator,
 * a comma unless an option changes it, but minimum and maximum in the format are written with a
 * point.
 */
#include "runtime/core/api/meta_feld.h"
#include "tests/runtime/formats/test_field.h"

namespace durvanrules_39_0 {
namespace {

// The displayed lengths fit the limits: "0,00" has 4 characters and "-999999999999,99" has 1 + 12
// + 1 + 2 = 16.
constexpr ZahlFormat amount{.vorzeichen = true,
                            .vorkommastellen = 12,
                            .nachkommastellen = 2,
                            .maxNachkommastellen = 2,
                            .angezeigteMinLaenge = 4,
                            .angezeigteMaxLaenge = 16,
                            .geldbetrag = true};

TEST(Zahl, ReportsTheFirstThingWrongWithAnAmount) {
    // The shape comes first: "+5," is refused for its characters, not its plus. Next comes the
    // total of digits, at most 15: "12345678901234,56" has 16 and fails there, while
    // "1234567890123,45" has 15 and fails later for its 13 places before the comma.
    TestField(amount).expectKeys({
        {"1234,56", ""},
        {"0,00", ""},
        {"-0,01", ""},
        {"-999999999999,99", ""},
        {"+5,00", "zahlMitPlus"},
        {"+5,", "zahlHatUngueltigeZeichen"},
        {"1234.56", "zahlHatUngueltigeZeichen"},
        {"1,2,3", "zahlHatUngueltigeZeichen"},
        {"-,50", "zahlHatUngueltigeZeichen"},
        {"--1,00", "zahlHatUngueltigeZeichen"},
        {"-", "zahlHatUngueltigeZeichen"},
        {"", "zahlHatUngueltigeZeichen"},
        {"12345678901234,56", "stelligkeitZuLang"},
        {"922337203685477580,8", "stelligkeitZuLang"},
        {"-0,00", "zahlNullEnthaeltVorzeichen"},
        {"1234", "zahlOhneDezimalTrenner"},
        {"1234,5", "zahlFalscheAnzahlNachkommastellen"},
        {"1234,567", "zahlFalscheAnzahlNachkommastellen"},
        {"1234567890123,45", "zahlZuvieleVorkommastellen"},
        {"01,00", "zahlHatFuehrendeNullen"},
        {"-00,10", "zahlHatFuehrendeNullen"},
    });
}

TEST(Zahl, SignAndZero) {
    TestField(ZahlFormat{.geldbetrag = true}).expectKeys({{"-1", "zahlMitVorzeichen"}, {"-0", "zahlMitVorzeichen"}});
    // For a money amount, a forbidden zero is reported ahead of the forbidden sign and of leading
    // zeros, so "-0" and "00" share one key. A plain number reports the sign first, as the next
    // case shows.
    TestField(ZahlFormat{.nullErlaubt = false, .geldbetrag = true})
        .expectKeys({{"-0", "zahlIstNull"}, {"00", "zahlIstNull"}, {"10", ""}});
    TestField(ZahlFormat{.nullErlaubt = false}).expectKeys({{"-0", "zahlMitVorzeichen"}});
    TestField(ZahlFormat{.vorzeichen = true, .nullErlaubt = false}).expectKeys({{"-0,0", "zahlIstNull"}});
    TestField(ZahlFormat{.fuehrendeNullen = true}).expectKeys({{"007", ""}});
}

TEST(Zahl, DecimalPlaces) {
    constexpr std::string_view wrong = "zahlFalscheAnzahlNachkommastellen";
    // Without limits a number may have any number of decimal places or none.
    TestField(ZahlFormat{}).expectKeys({{"1", ""}, {"1,23456", ""}});
    TestField(ZahlFormat{.nachkommastellen = 0}).expectKeys({{"1", ""}, {"1,0", "zahlHatDezimalTrenner"}});
    TestField(ZahlFormat{.nachkommastellen = 2}).expectKeys({{"1,2", wrong}, {"1,23", ""}, {"1,234", wrong}});
    // A maximum alone makes decimal places optional; nachkommastellen alone demands exactly that
    // many, and both together span a range, here 2 to 3.
    TestField(ZahlFormat{.maxNachkommastellen = 2}).expectKeys({{"1", ""}, {"1,23", ""}, {"1,234", wrong}});
    TestField(ZahlFormat{.nachkommastellen = 2, .maxNachkommastellen = 3})
        .expectKeys({{"1,2", wrong}, {"1,234", ""}, {"1,2345", wrong}});
}

TEST(Zahl, LimitsAreInclusive) {
    // Lengths count the separator: "1,23456789" has 10 characters and exceeds 9, while "200000,00"
    // has exactly 9 and also equals the maximum value.
    TestField(ZahlFormat{.minLaenge = 3, .maxLaenge = 9, .minWert = "1.5", .maxWert = "200000.00"})
        .expectKeys({
            {"12", "zahlZuKurz"},
            {"1,23456789", "zahlZuLang"},
            {"1,49", "zahlZuKlein"},
            {"1,5", ""},
            {"200000,00", ""},
            {"200000,01", "zahlZuGross"},
        });
}

TEST(Zahl, WordsItsMessagesForTheKindOfNumber) {
    // The wording follows the format as well as the error: money or plain number, sign allowed or
    // not, and the decimal places, so that 3 places give the sample '0,000'. A limit appears in
    // the message as the format writes it, "2.5" with a point.
    const struct {
        ZahlFormat format;
        std::string_view value;
        std::string_view part;
    } cases[] = {
        {amount, "1.5",
         "Feld '$F$': Geldbeträge müssen vom Format '0,00' oder '-0,00' mit genau 2 Nachkommastellen sein. Leerzeichen oder Punkte sind nicht zulässig."},
        {amount, "+1,00", "Der Betrag 0,00 sowie positive Beträge müssen ohne Vorzeichen eingetragen"},
        {amount, "-0,00", "Der Betrag 0,00 sowie positive Beträge müssen ohne Vorzeichen eingegeben"},
        {amount, "1234567890123,45", "maximal 12 Vorkommastellen und ein negatives Vorzeichen"},
        {amount, "1234567890123456", "nur maximal 15 Stellen umfassen"},
        {{.nachkommastellen = 2, .geldbetrag = true}, "1", "vom Format '0,00' mit genau 2"},
        {{.nachkommastellen = 2, .geldbetrag = true}, "+1", "Geldbeträge müssen ohne Vorzeichen"},
        {{.nachkommastellen = 0, .geldbetrag = true}, "1,5", "Negative Geldbeträge sind nicht zulässig"},
        {{.vorzeichen = true, .nachkommastellen = 3, .geldbetrag = true}, "1", "Vorzeichen voranzustellen"},
        {{.nachkommastellen = 0}, "x", "nur einen ganzzahligen Wert"},
        {{.nachkommastellen = 3}, "x", "vom Format '0,000' mit genau 3"},
        {{.maxNachkommastellen = 4}, "x", "eine Zahl mit 0 bis 4 Nachkommastellen"},
        {{}, "x", "muss eine Zahl sein"},
        {{}, "-1", "Werte müssen ohne Vorzeichen"},
        {{.vorkommastellen = 1, .nachkommastellen = 0}, "12", "maximal 1 Stellen enthalten"},
        {{.nullErlaubt = false}, "0", "größer als 0"},
        {{.vorzeichen = true, .nullErlaubt = false}, "0", "ungleich 0"},
        {{.minLaenge = 2, .maxLaenge = 3}, "1", "mindestens 2 Zeichen"},
        {{.minLaenge = 2, .maxLaenge = 3}, "1234", "maximal 3 Zeichen"},
        {{.minWert = "2.5", .maxWert = "3.5"}, "1", "größer oder gleich 2.5 sein"},
        {{.minWert = "2.5", .maxWert = "3.5"}, "4", "kleiner oder gleich 3.5 sein"},
    };
    for (const auto& c : cases) {
        // A part of the message is enough, so most entries give just the words that tell the
        // variants apart.
        EXPECT_THAT(TestField(c.format).check(c.value).text, testing::HasSubstr(std::string(c.part)));
    }
}

TEST(Zahl, FollowsTheDisplayedDecimalSeparator) {
    const Options point = {{"DezimalTrenner", "."}};
    const TestField field(amount, point);
    field.expectDisplayedAs("-12,50", "-12.50");
    // With the point as separator, the comma becomes the forbidden character, and the message
    // swaps both its samples and its warning.
    EXPECT_THAT(
        field.check("12,50").text,
        testing::EndsWith("'-0.00' mit genau 2 Nachkommastellen sein. Leerzeichen oder Kommata sind nicht zulässig."));
    TestField(amount).expectDisplayedAs("12,50", "12,50");

    const DarstellungsInformation darstellung = toDarstellung(point);
    EXPECT_EQ(field->getNullwert(testMeta(), &darstellung), "0.00");
    // Without display settings the separator comes from the data kind, which uses a comma.
    EXPECT_EQ(field->getNullwert(testMeta(), nullptr), "0,00");
    // Zero shows decimal places just where they are required; an upper limit alone gives a bare
    // "0".
    EXPECT_EQ(TestField(ZahlFormat{.maxNachkommastellen = 2})->getNullwert(testMeta(), nullptr), "0");
}

TEST(Zahl, SortsByValue) {
    const TestField field(amount);
    // By letters, "10,00" would come before "9,00".
    field.expectAscending({"-10,00", "-9,00", "9,00", "10,00"});
    // Comparing does not check the format: "1,5" has too few decimal places for an amount, yet
    // equals "1,50".
    EXPECT_EQ(field->vergleiche("1,50", "1,5"), 0);
}

TEST(Zahl, AnswersItsAttributes) {
    const TestField field(amount);
    EXPECT_EQ(field.get(IMetaFeld::KEY_Feldtyp), "GeldBetragMitCent");
    // Both lengths are the displayed ones given in the format, as it sets no length limits of its
    // own.
    EXPECT_EQ(field.get(IMetaFeld::KEY_MinLaenge), 4);
    EXPECT_EQ(field.get(IMetaFeld::KEY_MaxLaenge), 16);
    EXPECT_EQ(field.get(IMetaFeld::KEY_Muster), std::nullopt);

    const TestField unlimited(ZahlFormat{});
    EXPECT_EQ(unlimited.get(IMetaFeld::KEY_Feldtyp), "Zahl");
    EXPECT_EQ(unlimited.get(IMetaFeld::KEY_Vorkommastellen), std::nullopt);
    // An unset number of decimal places is answered as 0, so this key cannot tell it from a format
    // without decimals; unset places before the separator give no value.
    EXPECT_EQ(unlimited.get(IMetaFeld::KEY_Nachkommastellen), 0);
    // The maximum falls back to the exact number when it is not set.
    EXPECT_EQ(TestField(ZahlFormat{.nachkommastellen = 3}).get(IMetaFeld::KEY_MaxNachkommastellen), 3);
    EXPECT_EQ(TestField(ZahlFormat{.nachkommastellen = 0, .geldbetrag = true})->getFeldtyp(), "GeldBetragOhneCent");
}

}  // namespace
}  // namespace durvanrules_39_0
