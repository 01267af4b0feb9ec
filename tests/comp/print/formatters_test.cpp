/*
 * Sends single fields through the formatter that the factory finds for their format name, and
 * compares two results at once, the text to be printed and the value for the Kennzahl. The
 * fixture's format() joins both with a bar, so "31.05.2017|" means a printed date and an empty
 * second value. The year passed along is 2017, which completes dates without a year and limits
 * ranges. Some formatters also read template variables from the state, so the order of the steps
 * in those tests matters.
 */
#include "comp/kalvozub2/print/formatters/formatter_factory.h"
#include "tests/comp/print/print_case.h"

namespace kalvo::test {
namespace {

using namespace businesslogic::formatter;

struct Formatters : testing::Test, PrintCase {
    // The value's text and the Kennzahl's, which starts as "untouched".
    std::string format(DataField::Content content) {
        // The format name is read back from the field because the content has been moved into it.
        const DataField field(std::move(content));
        std::string kzValue = "untouched";
        const std::string text = FormatterFactory::instance()
                                     .getFormatter(field.getFormatName())
                                     .format({field, state, "2017", &data}, &kzValue);
        return text + "|" + kzValue;
    }
};

TEST_F(Formatters, AmountsGetPointsAndCents) {
    // Without a separator the last two digits are the cents, so "12345" becomes 123,45 and "5" is
    // padded to 0,05. A point before the decimals is read like a comma. Input such as "720 " or
    // "1.234,56" comes back unchanged.
    const std::pair<std::string, std::string> cases[] = {
        {"1234567,89", "1.234.567,89"},
        {"-123456.78", "-123.456,78"},
        {"12345", "123,45"},
        {"5", "0,05"},
        {"45", "0,45"},
        {"", "0,00"},
        {"-5", "-0,05"},
        {"-45", "-0,45"},
        {"12,5", "12,5"},
        {"1ää", "1ää"},
        {"abcdefg", "abcdefg"},
        {"1.234,56", "1.234,56"},
        {"-", "-"},
        {"720 ", "720 "},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(format({.value = value, .formatName = "GeldBetragMitCent", .decimals = 2}),
                  expected + "|" + expected);
    }
}

TEST_F(Formatters, EachTypeHasItsRule) {
    // The columns are type, pattern, value and result. For "ha/a/m" the digits are split in pairs
    // from the right, so "789" becomes 0/07/89. A pattern without a year takes it from the
    // context: "31.12." is printed as 31.12.2017.
    const std::string cases[][4] = {
        {"Zahl", "", "1234567", "1.234.567|1.234.567"},
        {"GeldBetragOhneCent", "", "12.5", "12,5|12,5"},
        {"Zahl", "ha/a/m", "123456", "12/34/56|12/34/56"},
        {"Zahl", "ha/a/m", "789", "0/07/89|0/07/89"},
        {"Zahl", "JJJJ", "2017", "2017|untouched"},
        {"Datum", "JJJJMMTT", "20170531", "31.05.2017|"},
        {"Datum", "TT.MM.", "31.12.", "31.12.2017|3112"},
        {"Datum", "MM", "05", "05.2017|05.2017"},
        {"Datum", "TT.MM.JJJJ", "01.02.2003", "01.02.2003|01022003"},
        {"DatumBereich", "", "01.03.2016-30.06.2018", "01.03.2016-30.06.2018|0103201630062018"},
        {"DATUM_MMJJ", "", "05.17", "05.17|0517"},
        {"Steuernummer", "", "9181081508155", "181/815/08155|9181081508155"},
        {"Steuernummer", "", "12", "12|12"},
        {"IDNr", "", "9181081508155", "9181081508155|9181081508155"},
        {"Länderkürzel", "", "BY", "BY|BY"},
        {"Bundessteuernummer", "", "9181081508155", "9181081508155|9181081508155"},
    };
    for (const auto& [type, pattern, value, expected] : cases) {
        EXPECT_EQ(format({.value = value, .formatName = type, .format = pattern}), expected) << type;
    }
    // Even the tax number "12", which cannot be formatted, is passed on without a log entry.
    EXPECT_THAT(host.log, IsEmpty());
    // The pattern expects eight digits, so a value of four is too short and throws.
    EXPECT_THROW(format({.value = "2017", .formatName = "Datum", .format = "JJJJMMTT"}), std::out_of_range);
}

TEST_F(Formatters, ThreeRangesAreCutToTheAssessmentYear) {
    // Only the second value is cut: 2016 to 2018 covers all of 2017 and gives 0101 and 3112, while
    // a range that misses 2017 gives "keinWert". Dates without a year are taken as they are.
    const std::string cases[][3] = {
        {"/A/0500703", "01.03.2016-30.06.2018", "01013112"}, {"/A/0501903", "01.03.2017-30.06.2017", "01033006"},
        {"/A/0503903", "01.03.2015-30.06.2016", "keinWert"}, {"/A/0503903", "01.03.2018-30.06.2018", "keinWert"},
        {"/A/0503903", "01.03.-30.06.", "01033006"},
    };
    for (const auto& [id, range, expected] : cases) {
        EXPECT_EQ(format({.identifier = id, .value = range, .formatName = "DatumBereich"}), range + "|" + expected);
    }
}

TEST_F(Formatters, WordsComeFromTheTemplate) {
    const DataField::Content colour{.identifier = "/Main/Head/colour", .value = "g", .formatName = "Enumeration"};
    // Until the template sets its variables, the raw value is printed.
    EXPECT_EQ(format(colour), "g|g");
    EXPECT_EQ(format({.value = "1", .formatName = "JaNein"}), "1|1");

    globals->setStringVariable("k_true_drucktext", "X ${wert}");
    globals->setStringVariable("k_false_drucktext", "Nein");
    state.pushFrame().setStringVariable("jaWert", "1");
    // Pushed frames stay on the state, so this setting still applies to the last check, two frames
    // later.
    state.pushFrame().setStringVariable("oberflaechenwertDrucken", "nein");
    EXPECT_EQ(format({.value = "X", .formatName = "Ja"}), "X X|X");
    EXPECT_EQ(format({.value = "1", .formatName = "JaNein"}), "X 1|1");
    EXPECT_EQ(format({.value = "2", .formatName = "JaNein"}), "Nein|2");
    EXPECT_EQ(format({.value = "3", .formatName = "JaNein"}), "Nein|3");
    // Before this, each value other than "1" counted as no. With "2" named explicitly, "3" is
    // neither and is printed as it stands.
    state.pushFrame().setStringVariable("neinWert", "2");
    EXPECT_EQ(format({.value = "2", .formatName = "JaNein"}), "Nein|2");
    EXPECT_EQ(format({.value = "3", .formatName = "JaNein"}), "3|3");
    EXPECT_EQ(format(colour), "grün|g");
}

TEST_F(Formatters, AnUnknownTypeIsLoggedAndPrintedAsItStands) {
    EXPECT_EQ(format({.value = "1234", .formatName = "Prozent"}), "1234|1234");
    const DataField untyped({.identifier = "/A/b", .value = "1"});
    // A null pointer is accepted for the second value. The field without a format name is logged
    // by its identifier.
    EXPECT_EQ(VordefiniertFormatter().format({untyped, state}, nullptr), "1");
    EXPECT_THAT(host.errors(),
                ElementsAre("Unbekanntes Feldformat: Prozent. Es wird das Feldformat 'String' verwendet.",
                            "Illegales Feldformat für VordefiniertFormatter: /A/b"));
}

}  // namespace
}  // namespace kalvo::test
