/*
 * Tests the building blocks that rules are made of: tests for filled fields, sums and other
 * aggregates, set tests, form parts, dates and the search for duplicates. Most tests fill the
 * three rows of "price" from a short pattern, run a check through SampleRun and ask the controller
 * inside the callback. Answers are compared as compact texts, where digits writes one figure per
 * TriState and describe writes a number with marks for its uncertainty. The recurring theme is
 * that empty, invalid and valid values must lead to different answers.
 */
#include <gmock/gmock.h>

#include "runtime/core/rules/date_primitives.h"
#include "runtime/core/rules/duplicate_finder.h"
#include "runtime/core/rules/instance_tests.h"
#include "tests/runtime/support/sample_run.h"
#include "tests/runtime/support/special_data_kinds.h"

namespace durvanrules_39_0::test {
namespace {

using boost::gregorian::date;
using boost::posix_time::hours;
using boost::posix_time::ptime;
using Controller = MainValidatorController;

// One row of "price" for each letter: f is filled with its row number, e empty and x invalid.
std::vector<Entry> prices(std::string_view rows) {
    std::vector<Entry> entries;
    // Rows count from 1 while the pattern counts from 0. An empty row gets no entry at all: "fex"
    // gives "1,00" in row 1, nothing in row 2 and "bad" in row 3.
    for (Index row = 1; row <= std::ssize(rows); ++row) {
        if (rows[row - 1] != 'e') {
            entries.push_back({"price", rows[row - 1] == 'f' ? std::to_string(row) + ",00" : "bad", {1, row}});
        }
    }
    return entries;
}

// In the expected texts 0 means that the test holds, 1 that it holds uncertainly and 2 that it
// fails.
std::string digits(std::initializer_list<TriState> answers) {
    std::string text;
    for (const TriState answer : answers) {
        text += std::to_string(static_cast<int>(answer));
    }
    return text;
}

class Primitives : public testing::Test {
protected:
    // Must stay ahead of the two lists below, whose initialisers call run.fields.
    SampleRun run;
    // The same three rows in two forms: three templates of one row each, and one template with a
    // range. They can differ in how far they reach.
    const std::vector<TemplateRef> eachRow = run.fields({"price@-2@1@1", "price@-2@1@2", "price@-2@1@3"});
    const std::vector<TemplateRef> threeRows = run.fields({"price@-2@1@1-3"});
};

TEST_F(Primitives, TestsAndSumsTellFilledEmptyAndInvalidFieldsApart) {
    // Each string holds one digit per test, in the order of the member's name. For "fef", 2021
    // means: not all filled, at least one filled, "none" fails, "not together" holds uncertainly.
    // In the sums a plus or minus says that the true value may be higher or lower, so 1 + 3 with a
    // gap gives 4+-. An invalid row makes the whole sum undefined.
    struct Case {
        const char* rows;
        const char* allAnyNoneNotTogether;
        const char* severalNotOneNotAll;
        const char* sum;
    };
    const Case cases[] = {
        {"fff", "0022", "002", "6"},         {"fef", "2021", "001", "4+-"},       {"eef", "2021", "221", "3+-"},
        {"eee", "2212", "211", "0+-"},       {"fxf", "2022", "002", "undefined"}, {"exe", "2222", "221", "undefined"},
        {"fxe", "2021", "221", "undefined"},
    };
    for (const Case& c : cases) {
        std::vector<Entry> entries = prices(c.rows);
        // A valid entry in row 3 stretches the range to that row even if its price is empty or
        // invalid. Without it the range could end earlier, and the two field lists would give
        // different answers.
        entries.push_back({"label", "last row in use", {1, 3}});
        run.checkAll(entries, [&](Controller& controller) {
            for (const TemplateList fields : {TemplateList(eachRow), TemplateList(threeRows)}) {
                SCOPED_TRACE(c.rows + std::to_string(fields.size()));
                EXPECT_EQ(digits({controller.allFilled(at(), fields), controller.anyFilled(at(), fields),
                                  controller.noneFilled(at(), fields), controller.notTogether(at(), fields)}),
                          c.allAnyNoneNotTogether);
                EXPECT_EQ(
                    digits({severalFilled(controller, at(), fields), notExactlyOneFilled(controller, at(), fields),
                            notAllFilled(controller, at(), fields)}),
                    c.severalNotOneNotAll);
                EXPECT_EQ(describe(controller.summe(at(), fields)), c.sum);
            }
        });
    }
}

TEST_F(Primitives, ARangeEndsAtTheHighestValidRowButAlwaysHasItsFirst) {
    run.checkAll(prices("ffx"), [&](Controller& controller) {
        // Row 2 is the highest valid row, so the range adds 1 + 2 and leaves out the invalid row
        // 3. The single templates do name row 3, and their sum is undefined.
        EXPECT_EQ(describe(controller.summe(at(), threeRows)), "3+-");
        EXPECT_EQ(describe(controller.summe(at(), eachRow)), "undefined");
    });
    run.checkAll(prices("exe"), [&](Controller& controller) {
        // No row is valid, so only row 1 is looked at; it is empty, and the bad value in row 2
        // goes unnoticed. In "xee" below, the bad value is in row 1 itself and the test fails.
        EXPECT_EQ(controller.noneFilled(at(), threeRows), TriState::HoldsUncertainly);
    });
    run.checkAll(prices("xee"),
                 [&](Controller& controller) { EXPECT_EQ(controller.noneFilled(at(), threeRows), TriState::Fails); });
}

TEST_F(Primitives, AggregatesKnowWhichWayAMissingValueCouldMoveThem) {
    run.checkAll(prices("eff"), [&](Controller& controller) {
        using namespace BedingungsOperatorHelper;
        // The empty row 1 is left out rather than taken as zero, otherwise the minimum would be 0.
        // Its value could only raise the maximum of 3, lower the minimum of 2 or raise the count
        // of 2, hence the single marks.
        EXPECT_EQ(describe(controller.aggregate(at(), threeRows, MaxWertCombiner())), "3+");
        EXPECT_EQ(describe(controller.aggregate(at(), threeRows, MinWertCombiner())), "2-");
        EXPECT_EQ(describe(controller.summe(at(), {})), "0");
        EXPECT_EQ(describe(countFilled(controller, at(), threeRows)), "2+");
    });
    SampleRun nested(makeNestedDataKind());
    nested.checkAll({{"cost", "100,00", {1, 1, 1}}}, [&](Controller& controller) {
        // One filled line out of a range of 200 gives 100 with a plus but no minus, unlike the
        // sums of "price".
        EXPECT_EQ(describe(controller.summe(at(), nested.fields({"cost@-2@1@1-200@1"}))), "100+");
    });

    // With negative numbers only, a maximum that started from zero would come out as 0 instead of
    // -2. Zero is the result just for the empty set.
    const std::set<ZUBRationalNumber> numbers{ZUBRationalNumber(-7), ZUBRationalNumber(-2)};
    EXPECT_EQ(describe(maxWert(numbers)), "-2");
    EXPECT_EQ(describe(minWert(numbers)), "-7");
    EXPECT_EQ(describe(maxWert({})), "0");
}

TEST_F(Primitives, AFilterChoosesInstancesAndMakesTheAnswerUncertain) {
    // The template is given the address of this filter, so the filter must live as long as the
    // template is used.
    const PositionFilter oddRows = [](const IterationState& position) { return position.getIndex(2) % 2 == 1; };
    const RtIdentifierTemplate odd = RtIdentifierTemplateBuilder(threeRows[0]).setPositionFilter(&oddRows).build();
    const TemplateRef fields[] = {odd};
    run.checkAll(prices("fxf"), [&](Controller& controller) {
        // Rows 1 and 3 pass the filter and the invalid row 2 does not, so the sum is 4 rather than
        // undefined. Even then the tests hold only uncertainly; without the filter "fxf" gives a
        // certain 0 for anyFilled.
        EXPECT_EQ(digits({controller.allFilled(at(), fields), controller.anyFilled(at(), fields)}), "11");
        EXPECT_EQ(describe(controller.summe(at(), fields)), "4+-");
    });
}

TEST_F(Primitives, ValuesCarryWhyTheyAreMissing) {
    run.checkAll(prices("fex"), [&](Controller& controller) {
        EXPECT_EQ(controller.getString(eachRow[0], at()).text(), "1,00");
        EXPECT_TRUE(controller.getString(eachRow[1], at()).isEmpty());
        EXPECT_TRUE(controller.getString(eachRow[2], at()).isUndefined());
        EXPECT_EQ(describe(controller.getNumber(eachRow[0], at())), "1");
        EXPECT_EQ(describe(controller.getNumber(eachRow[1], at())), "0+-");
        EXPECT_EQ(describe(controller.getNumber(eachRow[2], at())), "undefined");
        // "1,00" is a valid price but not a date, so the result is not regular.
        EXPECT_FALSE(controller.getDate(eachRow[0], at()).isRegular());
        EXPECT_TRUE(controller.getDate(eachRow[1], at()).isEmpty());
        EXPECT_TRUE(controller.getDate(eachRow[2], at()).isUndefined());
        // Reading a value needs a template for a single field; a range is refused.
        EXPECT_THROW(controller.getString(threeRows[0], at()), std::invalid_argument);
    });
}

TEST_F(Primitives, ASubstringCountsCharactersAndIsANumberOnlyIfAllDigits) {
    run.checkAll({{"name", "DÖ12345"}}, [&](Controller& controller) {
        const RtInternalIdentifier name("name", {1, 1}, noLevel);
        // Positions count characters from 0 and the end is exclusive, so 2 to 7 is "12345". The Ö
        // takes two bytes in UTF-8, and counting bytes would shift the result. Below, "Ö12" is not
        // all digits and the end 8 lies beyond the seven characters, so both give 0.
        EXPECT_EQ(describe(controller.getSubstringNumber(name, 2, 7)), "12345");
        EXPECT_EQ(describe(controller.getSubstringNumber(name, 1, 4)), "0");
        EXPECT_EQ(describe(controller.getSubstringNumber(name, 2, 8)), "0");
        EXPECT_EQ(describe(controller.getSubstringNumber({"label", {1, 1}, noLevel}, 0, 1)), "0+");
    });
}

TEST_F(Primitives, SetTestsFailWithoutAValue) {
    const std::set<ZUBString> codes{ZUBString("1,00")};
    run.checkAll(prices("ffe"), [&](Controller& controller) {
        const auto both = [&](const RtIdentifierTemplate& field, const std::set<ZUBString>& set) {
            return digits({controller.isInSet(field, at(), set), controller.isNotInSet(field, at(), set)});
        };
        EXPECT_EQ(both(eachRow[0], codes), "02");
        EXPECT_EQ(both(eachRow[1], codes), "20");
        // An empty field is neither in the set nor outside it: both tests fail, so one is not
        // simply the negation of the other.
        EXPECT_EQ(both(eachRow[2], codes), "22");
        // An empty member in the set makes "not in set" uncertain, and an undefined member makes
        // it fail.
        EXPECT_EQ(both(eachRow[1], {ZUBString("a"), ZUBString::EMPTY}), "21");
        EXPECT_EQ(both(eachRow[1], {ZUBString("a"), ZUBString::UNDEFINED}), "22");

        const std::set<ZUBRationalNumber> zero{ZUBRationalNumber(0)};
        const std::set<ZUBRationalNumber> two{ZUBRationalNumber(2)};
        // The empty row 3 does not count as the number 0, so the search for zero fails.
        EXPECT_EQ(digits({anyInSet(controller, at(), threeRows, codes), anyInSet(controller, at(), threeRows, two),
                          anyInSet(controller, at(), threeRows, zero)}),
                  "002");
        // "1,00" is in the set, so the first test fails. For zero the range answers uncertainly,
        // while the two single templates name only filled rows and give a certain answer.
        EXPECT_EQ(digits({noneInSet(controller, at(), threeRows, codes), noneInSet(controller, at(), threeRows, zero),
                          noneInSet(controller, at(), TemplateList(eachRow).first(2), zero)}),
                  "210");
    });
}

TEST_F(Primitives, FormPartsExistWhereTheyHoldAValidValue) {
    const std::vector<Entry> entries = {{"name", " "}, {"share", "1,00", {1, 1}, 7}};
    run.checkAll(entries, [&](Controller& controller) {
        const auto exists = [&](Index instance, Index subArea) {
            return controller.formExists("Partner", instance, subArea);
        };
        // 0 as instance or sub-area matches whichever is there, so four ways of asking find the
        // one part that "share" fills. The blank in "name" is no valid value, so "Main" does not
        // exist.
        EXPECT_EQ(digits({exists(0, 0), exists(1, 0), exists(0, 1), exists(1, 1)}), "0000");
        EXPECT_EQ(digits({exists(2, 0), exists(0, 2), exists(2, 1), controller.formExists("Main", 0, 0)}), "2222");
        // Sub-area 1 is the running number of the real number 7 and is present; sub-area 2 is
        // missing, but only uncertainly.
        EXPECT_EQ(digits({controller.formInstanceMissing("Partner", 1, 1, at()),
                          controller.formInstanceMissing("Partner", 1, 2, at())}),
                  "21");
        EXPECT_EQ(describe(controller.getOccurrenceCount()), "1+");
        EXPECT_EQ(describe(controller.getInstanceCount("Partner", 1)), "1+");
    });
    // When only "name" is checked, the other form parts are not settled: the test for a missing
    // part fails instead of holding uncertainly, and the counts are undefined.
    run.check(entries, {{"name"}}, [&](Controller& controller) {
        EXPECT_EQ(controller.formInstanceMissing("Partner", 1, 2, at()), TriState::Fails);
        EXPECT_EQ(describe(controller.getOccurrenceCount()), "undefined");
        EXPECT_EQ(describe(controller.getInstanceCount("Partner", 1)), "undefined");
    });
}

TEST_F(Primitives, APartlyKnownDateStandsForAPeriod) {
    SampleRun rare(makeRareFormatsDataKind());
    // Fixing the current time keeps the expected values below independent of the day the test
    // runs.
    rare.modus.aktuellesDatumFuerTest = ptime(date(2018, 3, 5), hours(14));
    rare.checkAll({{"since", "00.02.2016"}}, [&](Controller& controller) {
        const RtInternalIdentifier since("since", {1, 1}, noLevel);
        // Day 00 stands for an unknown day. By default it is filled in as the first of the month,
        // and with Ende as the last, here 29 February because 2016 is a leap year.
        EXPECT_EQ(controller.getDate(since).value(), ptime(date(2016, 2, 1)));
        EXPECT_EQ(controller.getDate(since, DatumsErgaenzung::Ende).value(), ptime(date(2016, 2, 29)));
        EXPECT_EQ(controller.getCurrentDate().value(), ptime(date(2018, 3, 5)));
        EXPECT_EQ(withTimeOf(controller.getDate(since), controller.getCurrentDateTime()).value(),
                  ptime(date(2016, 2, 1), hours(14)));
    });
}

TEST_F(Primitives, ADateIsMadeOnlyFromCertainPartsThatTheCalendarHas) {
    const auto inFebruary = [](const ZUBRationalNumber& day) {
        const ZUBDate made = makeDate(ZUBRationalNumber(2017), ZUBRationalNumber(2), day);
        return digits({isValidDate(made), isInvalidDate(made)}) + ' ' + describe(getDay(made));
    };
    EXPECT_EQ(inFebruary(ZUBRationalNumber(28)), "02 28");
    EXPECT_EQ(inFebruary(ZUBRationalNumber(29)), "20 0");
    // 65537 cut to 16 bits would be 1, a valid day; it must be rejected before such a conversion.
    EXPECT_EQ(inFebruary(ZUBRationalNumber(65536 + 1)), "20 0");
    // An empty part makes the date invalid only uncertainly, and with an undefined part both tests
    // fail.
    EXPECT_EQ(inFebruary(ZUBRationalNumber::EMPTY), "21 0+-");
    EXPECT_EQ(inFebruary(ZUBRationalNumber::UNDEFINED), "22 undefined");
}

TEST_F(Primitives, DuplicatesAreSoughtWithinTheBoundsAroundAPosition) {
    const std::vector<Entry> entries = {
        {"asset", "1,00", {1, 1}, 1}, {"asset", "2,00", {1, 2}, 1}, {"asset", "1,00", {1, 3}, 1},
        {"asset", "2,00", {1, 1}, 2}, {"label", "a", {1, 1}},       {"label", "b", {1, 2}},
        {"label", "a", {1, 3}},       {"label", "b", {1, 4}},
    };
    run.checkAll(entries, [&](Controller& controller) {
        // The bounds keep the search to the same partner, index 1 and rows 1 to 9. A duplicate
        // must agree in both label and asset.
        DuplicateFinder finder(controller, run.fields({"label@-2@1@e"}), run.fields({"asset@e@1@e"}),
                               {{currentIndex, currentIndex}, {1, 1}, {1, 9}});
        const auto row = [&](Index partner, Index number) { return finder.occursElsewhere(at(partner, 1, number)); };
        // Rows 1 and 3 of partner 1 are both "a" with 1,00 and hold for certain. Row 2 is "b" with
        // 2,00 and row 4 is "b" without an asset, so these two may be equal and hold uncertainly.
        // Row 5 has no values and fails.
        EXPECT_EQ(digits({row(1, 1), row(1, 2), row(1, 3), row(1, 4), row(1, 5)}), "01012");
        // Partner 2 has an asset in row 1 only, so rows 1 and 3 ("a") and rows 2 and 4 ("b") can
        // match only uncertainly.
        EXPECT_EQ(digits({row(2, 1), row(2, 2)}), "11");
    });
}

TEST_F(Primitives, DuplicatesAreNumbersOfEqualValue) {
    const struct {
        const char* first;
        const char* second;
        // Holds one digit for each of the two rows, since a duplicate has to be found from either
        // side. Texts that are numbers are compared by value: "1,5" equals "1,50" and "0,0" equals
        // "-0", but "0" differs from "0,01".
        const char* answers;
    } cases[] = {{"0", "0,00", "00"}, {"0,0", "-0", "00"}, {"1,5", "1,50", "00"}, {"0", "0,01", "22"}};
    for (const auto& [first, second, answers] : cases) {
        run.checkAll({{"label", first, {1, 1}}, {"label", second, {1, 2}}}, [&](Controller& controller) {
            DuplicateFinder finder(controller, {}, run.fields({"label@-2@1@e"}),
                                   {{currentIndex, currentIndex}, {1, 1}, {1, 9}});
            EXPECT_EQ(digits({finder.occursElsewhere(at(noLevel, 1, 1)), finder.occursElsewhere(at(noLevel, 1, 2))}),
                      answers)
                << first << " " << second;
        });
    }
}

}  // namespace
}  // namespace durvanrules_39_0::test
