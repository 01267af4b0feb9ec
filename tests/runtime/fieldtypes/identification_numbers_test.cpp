/*
 * Checks the verdicts for personal, procedural, registration and family benefits numbers and for
 * two short date forms. Rows that break just one rule identify its code, and rows that break two
 * show which rule is asked first. The check digit function mod11Mod10 is also called directly,
 * because it throws on input for which the field types return a verdict.
 */
#include "runtime/fieldtypes/check_digits.h"
#include "tests/runtime/fieldtypes/verdicts.h"

namespace durvanrules_39_0 {
namespace {

TEST(PredefinedTypes, NamesAreCaseSensitive) {
    EXPECT_THROW(verifierOf("idnr"), std::runtime_error);
}

// The first ten digits must contain exactly one repeated digit, two or three times but not three
// times in a row. A leading zero is judged last: 02476291358 has a fitting check digit and gives
// 705, while 02476291357 already fails with 704.
TEST(IdentificationNumbers, IdNr) {
    expectVerdicts("IDNr", {
                               {"86095742719", 0},
                               {"65929970489", 0},  // a digit three times, two of them in a row
                               {"8609574271", 703},
                               {"8609574271x", 701},
                               {"12345678903", 702},  // no digit repeats
                               {"11123456786", 702},  // three in a row
                               {"11213145673", 702},  // four times
                               {"11223456785", 702},  // two digits repeat
                               {"86095742718", 704},
                               {"02476291358", 705},
                               {"02476291357", 704},
                           });
}

// Shares the check digit of IDNr but not its rule on repeated digits, so 12345678903 is valid here
// and gives 702 there.
TEST(IdentificationNumbers, Verfahrenskennung) {
    expectVerdicts("Verfahrenskennung", {{"12345678903", 0},
                                         {"1234567890", 1201},
                                         {"02476291358", 1202},
                                         {"1234567890x", 1202},
                                         {"12345678904", 1203}});
}

TEST(IdentificationNumbers, Registrierungsnummer) {
    expectVerdicts("Registrierungsnummer", {
                                               {"EU276123454", 0},
                                               {"EU004000013", 0},
                                               {"EU894000096", 0},
                                               {"EU840000061", 0},  // a remainder of 10 counts as 1
                                               {"EU840000060", 1304},
                                               {"EU27612345", 1301},
                                               {"DE276123454", 1302},
                                               {"EU27612345x", 1302},
                                               {"EU999123454", 1303},
                                           });
}

TEST(IdentificationNumbers, FamilyBenefitsKeys) {
    expectVerdicts("FAMKASchluessel",
                   {{"FK123456788", 0}, {"fk123456788", 1401}, {"FK", 1401}, {"", 1401}, {"FK123456789", 1402}});
    // 123456770 covers a special case of the check digit: after 12345677 the running product is 1,
    // and 11 - 1 = 10 is written as 0.
    expectVerdicts("FAMKASchluesselNurNumerischerTeil",
                   {{"123456788", 0}, {"123456770", 0}, {"FK123456788", 1501}, {"123456789", 1502}});
    // Empty or non-numeric input throws here, so callers have to check the layout first. That is
    // why the bare prefix "FK" must already end as 1401.
    EXPECT_THROW(mod11Mod10(""), std::invalid_argument);
    EXPECT_THROW(mod11Mod10("12x"), std::invalid_argument);
}

// With two-digit years there is no century rule, so 29.02.00 is valid. Year 16 is divisible by
// four and has a 29 February, year 17 has none.
TEST(ShortDates, FollowTheCalendarWithEveryFourthYearALeapYear) {
    expectVerdicts("DATUM_MMJJ",
                   {{"12.99", 0}, {"01.00", 0}, {"00.17", 401}, {"13.17", 401}, {"1.17", 401}, {"12.17\n", 401}});
    expectVerdicts("DATUM_TTMMJJ", {{"29.02.00", 0}, {"29.02.16", 0}, {"31.12.17", 0}, {"30.04.17", 0}});
    for (const char* value : {"29.02.17", "30.02.16", "31.04.17", "32.01.17", "00.01.17", "15.13.17", "15-01-17"}) {
        expectVerdicts("DATUM_TTMMJJ", {{value, 401}});
    }
}

}  // namespace
}  // namespace durvanrules_39_0
