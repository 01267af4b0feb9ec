/*
 * Tests tax numbers, federal tax numbers, tax offices and state codes against definition data that
 * each test can alter. The verifier asks that data for known offices, forbidden patterns, the
 * check digit procedure and the display format. Besides the verdicts, the tests cover conversion
 * between the stored 13 digits and the displayed form, which ends in @ and the state number.
 * Without definition data little is checked and conversions throw.
 */
#include <gmock/gmock.h>

#include "tests/runtime/fieldtypes/verdicts.h"
#include "tests/runtime/support/test_defdaten.h"

namespace durvanrules_39_0 {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

// GoogleTest builds a new fixture for each test, so changes to defdaten do not leak into the next
// one.
class TaxNumbers : public testing::Test {
protected:
    test::TestDefdaten defdaten;
    const IFeldtypVordefiniert& verifier = verifierOf("Steuernummer");
};

TEST_F(TaxNumbers, ReportsTheFirstRuleThatANumberBreaks) {
    // A pattern has to match the entire number: "9181" is only the start of the valid
    // 9181081508155 and does not reject it. The second pattern also fits the row with 000, yet
    // 1003 is expected there, because that rule runs before the patterns (1004).
    defdaten.negativmuster = {{"9181", ""}, {"[0-9]{5}(999|000)[0-9]{5}", ""}};
    expectVerdicts("Steuernummer",
                   {
                       {"9181181508155", 1001},
                       {"918108150815", 1001},
                       {"91810815081555", 1001},
                       {"9981081508155", 1002},
                       {"9181000008155", 1003},
                       {"9181099908155", 1004},
                       {"9181081508156", 1005},
                       {"9181081508155", 0},
                   },
                   &defdaten);
    // The arguments are cut from 9181 0 815 08155: the state 91, the office 9181 and the district
    // 815.
    EXPECT_EQ(defdaten.verfahrenAskedFor, std::tuple(91, 9181, 815));
}

// Weights line up with the first twelve digits, and a weight of 0 leaves a digit out. With
// lastOnly the sum is four times the twelfth digit: 3 gives 12, remainder 1, and 11 - 1 = 10 fits
// no digit. The NRW procedure takes the remainder itself: the products for 513308150815 add up to
// 130, and 130 mod 11 = 9. An unknown procedure name accepts nothing and does not throw.
TEST_F(TaxNumbers, EachMethodAcceptsExactlyItsCheckDigit) {
    const std::vector<int> powersOfTwo = {0, 0, 512, 256, 0, 128, 64, 32, 16, 8, 4, 2};
    const std::vector<int> lastOnly = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4};
    const struct {
        test::TestVerfahren verfahren;
        std::string digits;
        std::string accepted;
    } cases[] = {
        {defdaten.verfahren, "918108150815", "5"},
        {{"11er-Verfahren", lastOnly}, "918108150810", "0"},
        {{"11er-Verfahren", lastOnly}, "918108150813", ""},  // it would be 10
        {{"2er-Verfahren", powersOfTwo, {0, 0, 9, 8, 0, 7, 6, 5, 4, 3, 2, 1}}, "289308150815", "2"},
        {{"modifiziertes 11er-Verfahren", {0, 0, 1, 2, 0, 1, 2, 1, 2, 1, 2, 1}}, "272208750815", "1"},
        {{"modifiziertes 11er-Verfahren", lastOnly}, "272208750816", "5"},  // 24 counts as 5, not as 6
        {{"11er-Verfahren-NRW", {0, 3, 2, 1, 0, 7, 6, 5, 4, 3, 2, 1}}, "513308150815", "9"},
        {{"12er-Verfahren", lastOnly}, "918108150815", ""},
    };
    for (const auto& c : cases) {
        // Overwrites the fixture's procedure, which is harmless to the first case because the
        // array holds its own copy.
        defdaten.verfahren = c.verfahren;
        // Trying all ten digits proves that no second one is accepted; an empty string means that
        // none fits.
        std::string accepted;
        for (char digit = '0'; digit <= '9'; ++digit) {
            if (verifier.pruefe(c.digits + digit, &defdaten) == FehlerId::Gueltig) {
                accepted += digit;
            }
        }
        EXPECT_EQ(accepted, c.accepted) << c.verfahren.bezeichnung << " " << c.digits;
    }
}

// A procedure needs exactly twelve entries in each of its lists; 11 factors or 13 summands must
// throw.
TEST_F(TaxNumbers, FaultyDefinitionDataThrow) {
    const auto check = [&] { verifier.pruefe("9181081508155", &defdaten); };
    defdaten.verfahren = {"2er-Verfahren", std::vector(11, 1)};
    EXPECT_THROW(check(), std::runtime_error);
    defdaten.verfahren = {"2er-Verfahren", std::vector(12, 1), std::vector(13, 1)};
    EXPECT_THROW(check(), std::runtime_error);
    // The faulty procedure is still set, but the patterns are applied before the check digit, so
    // the message about the pattern wins.
    defdaten.negativmuster = {{"(", ""}};
    EXPECT_THAT(check, ThrowsMessage<std::runtime_error>(StrEq("Das Negativmuster \"(\" hat eine ungueltige Syntax.")));
}

// An unknown office such as 9981 passes here, since nothing can be looked up. Digits and length
// are still checked for Steuernummer, whereas the other three types accept anything.
TEST_F(TaxNumbers, WithoutDefinitionDataOnlyTheLayoutOfATaxNumberIsChecked) {
    expectVerdicts("Steuernummer", {{"9981000000000", 0}, {"998100000000x", 1001}});
    for (const char* type : {"Bundessteuernummer", "Bundesfinanzamtsnummer", "Laenderkuerzel"}) {
        expectVerdicts(type, {{"anything", 0}});
    }
    EXPECT_THROW(verifier.convertFromOberflaeche("181/815/08155@91", nullptr), std::runtime_error);
    EXPECT_THROW(verifier.convertToOberflaeche("9181081508155", nullptr), std::runtime_error);
}

TEST_F(TaxNumbers, FederalNumbersOfficesAndStates) {
    expectVerdicts("Bundessteuernummer", {{"9116081508158", 301}, {"9181081508155", 301}, {"9116081508157", 0}},
                   &defdaten);
    // A federal number is looked up without an office, which is passed as -1.
    EXPECT_EQ(defdaten.verfahrenAskedFor, std::tuple(91, -1, 815));
    expectVerdicts("Bundesfinanzamtsnummer", {{"9181", 0}, {"918", 201}, {"918x", 201}, {"9901", 202}}, &defdaten);
    expectVerdicts("Laenderkuerzel", {{"BY", 0}, {"by", 801}}, &defdaten);
}

TEST_F(TaxNumbers, ConvertToTheFormOfTheirStateAndBack) {
    const auto expectDisplayedAs = [&](const std::string& displayed) {
        EXPECT_EQ(verifier.convertToOberflaeche("9181081508155", &defdaten), Conversion{displayed});
        EXPECT_EQ(verifier.convertFromOberflaeche(displayed, &defdaten), Conversion{"9181081508155"});
    };
    expectDisplayedAs("181/815/08155@91");
    // With these settings the stored number splits differently: prefix 0, office 81, a space,
    // district 8150, a slash, 815, a hyphen and the check digit 5. The leading 91 comes back from
    // the part after @.
    defdaten.formatierung.finanzamt = 2;
    defdaten.formatierung.bezirk = 4;
    defdaten.formatierung.praefix = "0";
    defdaten.formatierung.trenner1 = " ";
    defdaten.formatierung.suffix = "-";
    expectDisplayedAs("081 8150/815-5@91");
}

// An unreadable value is returned unchanged together with a message, so a caller must look at the
// message and not just the value. A missing @ is treated as a misuse and throws.
TEST_F(TaxNumbers, WhatCannotBeConvertedComesBackWithAMessage) {
    for (const char* value :
         {"181/815/08155@", "181/815/08155@xy", "181/815/08155@92", "981/815/08155@99", "181-815-08155@91"}) {
        EXPECT_EQ(verifier.convertFromOberflaeche(value, &defdaten),
                  (Conversion{value, "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben."}));
    }
    EXPECT_THROW(verifier.convertFromOberflaeche("181/815/08155", &defdaten), std::runtime_error);
    EXPECT_EQ(verifier.convertToOberflaeche("9181081508156", &defdaten),
              (Conversion{"9181081508156", "Konvertiere nur gültige Steuernummmern."}));
}

}  // namespace
}  // namespace durvanrules_39_0
