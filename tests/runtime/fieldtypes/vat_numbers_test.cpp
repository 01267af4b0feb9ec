/*
 * Tests VAT identification numbers of many countries, both through the field types UStIdNr and
 * deutscheUStIdNr and directly on the validators of the countries. Accepted samples are varied by
 * a changed digit or a stray character, and hand-picked numbers cover rules beyond the check
 * digit. The field type checks layout and length first and reports 905 for whatever the country's
 * own rules refuse. A validator gets the number without its country code.
 */
#include <set>
#include <string>

#include "runtime/fieldtypes/vat/validator.h"
#include "tests/runtime/fieldtypes/verdicts.h"

namespace durvanrules_39_0 {
namespace {

// For every form that has a check digit, numbers that an independent check-digit library accepts.
constexpr std::string_view validNumbers[] = {
    "ATU39099603",    "ATU08246281",    "BE1363417746",   "BE0240262763",   "BG750116968",    "BG904884787",
    "BG8207196371",   "BG1125096453",   "BG3343043399",   "BG9985797824",   "BG9987800612",   "CY85236146L",
    "CY56882299F",    "CZ18974171",     "CZ667381490",    "CZ8001237365",   "CZ8554276511",   "DE510230561",
    "DE138998982",    "DK60470634",     "DK39318504",     "EE100063743",    "EE101604431",    "EL904343017",
    "EL319263590",    "ESA70477138",    "ESG2489144B",    "ES02076654F",    "ESK9071640A",    "ESX2760787M",
    "ESY2951921T",    "ESZ1102900D",    "FI17932381",     "FI08583685",     "FR13000628722",  "FRUY000987404",
    "FR4Y000647347",  "FRV3000242995",  "GB190969419",    "GB125033262099", "GB955891706",    "HR23864336112",
    "HR19479299542",  "HU99670843",     "HU29533891",     "IE7451415J",     "IE8B15147C",     "IE9878310CF",
    "IT75823500139",  "IT32496771000",  "IT61425761204",  "IT19230188880",  "LT888717511",    "LT198837518",
    "LT779558383816", "LU17208952",     "LU73310108",     "LV43421240903",  "LV89157762149",  "MT72075832",
    "MT44055008",     "NL134976873B71", "NL946065389B83", "PL0367324216",   "PL2911238701",   "PT678905401",
    "PT322732573",    "RO48734",        "RO44254060",     "RO2659511218",   "SE604455605501", "SE437150436801",
    "SI14632713",     "SI53666780",     "SK7624970529",   "SK7747118544",
};

TEST(VatNumbers, EveryCountryAcceptsItsNumbersAndNoticesASlip) {
    std::set<std::string_view> countries;
    for (const std::string_view valid : validNumbers) {
        std::string slip(valid);
        // Index 6 is the last character of RO48734, the shortest sample, and holds a digit in
        // every sample. Adding one, or turning 9 into 8, keeps the layout and length, so just the
        // country's rules can object.
        slip[6] = slip[6] == '9' ? '8' : static_cast<char>(slip[6] + 1);
        expectVerdicts("UStIdNr", {{valid, 0}, {slip, 905}});
        countries.insert(valid.substr(0, 2));
    }
    // A newly registered validator without a sample makes this fail.
    EXPECT_EQ(countries.size(), getUstIdNrValidatoren().size());
}

TEST(VatNumbers, NoCountryAcceptsOrThrowsAtAStrayCharacter) {
    for (const std::string_view valid : validNumbers) {
        const IUstIdNrValidator* validator = findValidator(getUstIdNrValidatoren(), valid.substr(0, 2));
        // Stops the test here, as the next lines dereference the pointer.
        ASSERT_NE(validator, nullptr);
        EXPECT_EQ(validator->getLaendercode(), valid.substr(0, 2));
        for (std::size_t position = 2; position < valid.size(); ++position) {
            // '\xE4' is negative where char is signed, which catches code that uses a character as
            // an index or a digit without checking it first.
            for (const char stray : {'x', '-', '\xE4'}) {
                const std::string number = std::string(valid).replace(position, 1, 1, stray).substr(2);
                EXPECT_FALSE(validator->validate(number)) << valid << " " << number;
            }
        }
        EXPECT_FALSE(validator->validate("")) << valid;
    }
}

TEST(VatNumbers, AFittingCheckDigitIsNotEnough) {
    // The verdict is 905, the same as for a wrong check digit, so it does not reveal which rule
    // was hit. Changing a sample requires recomputing its check digit, or the row would pass for
    // the wrong reason.
    for (const char* number : {
             "BE2588192206",  "DE089006644",    "DK05143357",     "EE119440467",
             "SK0226608767",  "CZ94643181",  // first digits
             "CY12345678F",   "MT09072229",     "ESS16597973",    "ESV3552968D",
             "SK2054162110",  "LT661825119127", "SE604455605502",  // a digit that marks the kind of number
             "IT10105590003", "IT43687531012",                     // no such office
             "GB055615570",   "GB952051836",    "GB999557624",    "GB056626795",
             "GB000000000",   "GB125033262000",  // not issued
             "CZ5301017909",  "CZ8513011650",    // no such birthday
             "SI51439980",    "NL134976873B00", "NL134976873C71", "NL795005196C99",
             "FRIY000987404", "IE8+15147C",
         }) {
        expectVerdicts("UStIdNr", {{number, 905}});
    }
}

// British GD numbers run up to 499 and HA numbers start at 500. The Latvian and Czech rows contain
// birthdays: 290216 exists and 290217 does not. In 525229 the month has 50 added, which makes it
// 29 February 1952, a leap year, unlike 1953. 540101 is a real date, but the nine-digit form is
// refused for 54.
TEST(VatNumbers, SomeFormsHaveNoCheckDigit) {
    expectVerdicts("UStIdNr", {{"GBGD499", 0},
                               {"GBGD500", 905},
                               {"GBHA500", 0},
                               {"GBHA499", 905},
                               {"LV29021612345", 0},
                               {"LV29021712345", 905},
                               {"CZ535229123", 905},
                               {"CZ525229123", 0},
                               {"CZ540101123", 905}});
}

TEST(VatNumbers, LithuaniaUsesItsSecondWeightsOnlyAfterARemainderOfTen) {
    // The first weights 1 to 8 give 125 for 41667141, remainder 4, so 4 is the check digit. The
    // second weights would give 176, remainder 0, which is why the number ending in 0 must fail.
    expectVerdicts("UStIdNr", {{"LT416671414", 0}, {"LT416671410", 905}});
}

TEST(VatNumbers, DutchNumbersMayHoldSignsButEndInTwoDigits) {
    // For 123456782 the weighted sum 156 leaves remainder 2, its ninth digit, so the two digits
    // after B may vary. A sign is allowed earlier in the number but not in those last two places.
    expectVerdicts("UStIdNr",
                   {{"NL12+45*7A9C75", 0}, {"NL123456782B01", 0}, {"NL123456782B99", 0}, {"NL123456782B+1", 905}});
}

TEST(VatNumbers, LayoutAndLengthComeBeforeTheCountry) {
    // A German number of the wrong length has its own code, 902; elsewhere too short gives 903 and
    // too long 904. Greece is known by EL, so the sample digits that pass as EL904343017 fail with
    // GR.
    expectVerdicts("UStIdNr", {{"", 901},
                               {"de510230561", 901},
                               {"DE 510230561", 901},
                               {"DE51023056", 902},
                               {"DE", 902},
                               {"RO4873", 903},
                               {"SE6044556055011", 904},
                               {"CH123456789", 905},
                               {"GR904343017", 905},
                               {"FR+3000628722", 905}});
    // Takes the nine digits without DE, and a prefix already counts as a wrong length (1101). A
    // leading zero or a letter gives 1102, before the check digit is tested (1103).
    expectVerdicts("deutscheUStIdNr", {{"510230561", 0},
                                       {"51023056", 1101},
                                       {"DE510230561", 1101},
                                       {"089006644", 1102},
                                       {"51023056x", 1102},
                                       {"510230562", 1103}});
}

}  // namespace

}  // namespace durvanrules_39_0
