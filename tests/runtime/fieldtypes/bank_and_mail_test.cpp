/*
 * Feeds bank identifiers and e-mail addresses to the field types IBAN, BIC and EMail and compares
 * the numeric verdict, where 0 means valid and another number names the broken rule. The tests
 * keep no state between them; each hands a type name and pairs of value and verdict to
 * expectVerdicts. When a value breaks several rules, the expected number also fixes the order in
 * which the rules run.
 */
#include <string>

#include "tests/runtime/fieldtypes/verdicts.h"

namespace durvanrules_39_0 {
namespace {

// One for each country, made by an independent check-digit library.
constexpr std::string_view ibans[] = {"AT982608162763881212",         "BE28736198157890",
                                      "BG08SVDF993531IIRAV7S9",       "CH53274683RZ2SKH1TTCS",
                                      "CY2456347582JICORDTSHKIQG1YE", "CZ1116420202436811680785",
                                      "DE69490727052787800107",       "DK8046102957217246",
                                      "EE336816713380614378",         "ES5208207523257370234598",
                                      "FI2677918682614203",           "FR2146547190664J0ESM4GBRN88",
                                      "GB69WANM33466528913763",       "GI12PJOYHRFIN9M28MXMEZR",
                                      "GR611256612LNRNMMG6THEXGJ5M",  "HR9600519521802177080",
                                      "HU65084218809852546413501589", "IE79YVNI14881182830458",
                                      "IS936612423850713575142711",   "IT81D8517914367V5PTT0NRFJ2M",
                                      "LI51479981JN3YPXKIOD4",        "LT430078025543203203",
                                      "LU548942TXCJ8ZKKEJFB",         "LV13SHEEDYU7L4VKI59UO",
                                      "MC308904861880I121NAIATKJ52",  "MT94FIRG46033AB8G80R5ZG4PIHXY2M",
                                      "NL12KFIL7520021611",           "NO6907427308198",
                                      "PL23817297349038881414685099", "PT73064099426586778055149",
                                      "RO16OGJKKEBJIH72DNN3SPI8",     "SE3801162577594833078765",
                                      "SI55177124388486891",          "SK4086119262532790405201",
                                      "SM72W02044625137Y9NKJREQIXE"};

// Derives three faulty values from each sample. A character too many or too few must give 603 and
// not 604, so the length is settled before the check digits are computed.
TEST(Iban, EveryCountryHasItsLengthAndTheCheckDigits) {
    for (const std::string_view iban : ibans) {
        std::string slip(iban);
        // Index 3 is the second check digit. Swapping '0' for '1' and anything else for '0'
        // guarantees a real change: AT98 becomes AT90.
        slip[3] = slip[3] == '0' ? '1' : '0';
        expectVerdicts(
            "IBAN", {{iban, 0}, {slip, 604}, {std::string(iban) + '0', 603}, {iban.substr(0, iban.size() - 1), 603}});
    }
}

// Code 603 covers more than the length, since DE68370400440000000000 has the 22 characters of a
// German IBAN. Lower case is refused in the country code (602) and in the Dutch bank letters
// (603), but accepted in the Swiss account part.
TEST(Iban, TellsWhatIsWrong) {
    expectVerdicts("IBAN", {{"", 601},
                            {"DE69 4907 2705 2787 8001 07", 601},
                            {"de69490727052787800107", 602},
                            {"RE2146547190664J0ESM4GBRN88", 602},
                            {"DE68370400440000000000", 603},
                            {"NL12kfil7520021611", 603},
                            {"CH53274683rz2skh1ttcs", 0}});
}

// Case matters for the country code alone: abcdDE2f1x0 passes while ABCDdeFF gives 102. RE and YT
// are accepted here, although an IBAN that starts with RE is refused.
TEST(Bic, HasEightOrElevenCharactersAndAKnownCountry) {
    expectVerdicts("BIC", {{"ABCDDEFF", 0},
                           {"abcdDE2f1x0", 0},
                           {"ABCDREFF", 0},
                           {"ABCDYTFF", 0},
                           {"ABCDdeFF", 102},
                           {"ABCDUSFF", 102},
                           {"ABC1DEFF", 101},
                           {"ABCDDEF", 101},
                           {"ABCDDEFF12", 101}});
}

TEST(EMail, IsALocalPartAndLabels) {
    // A label may have 63 characters. The row that puts another x in front reaches 64 and fails.
    const std::string longestLabel(63, 'x');
    expectVerdicts("EMail", {{"a@b", 0},
                             {"o'n.e+{tag}@mail-1.example.org", 0},
                             {"a@" + longestLabel, 0},
                             {"a@x" + longestLabel, 501},
                             {"a@-b", 501},
                             {"a@b-.de", 501},
                             {"a b@c", 501},
                             {"a@b.", 501},
                             {"a@b..de", 501},
                             {"a@b@c", 501},
                             {"@b", 501},
                             {"a@", 501},
                             {"a", 501},
                             {"ä@b", 501},
                             {"a@b\n", 501}});
}

}  // namespace

}  // namespace durvanrules_39_0
