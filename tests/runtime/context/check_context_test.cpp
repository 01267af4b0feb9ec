/*
 * Checks how a run stores the values it is given: lookup by row and partner, the extent of the
 * data, and the renumbering of partners. Each test feeds a list of entries to a sample run and
 * inspects the controller inside the callback, after the data has been read in. The entries are
 * deliberately out of order, repeated or malformed, and the expected numbers follow from their
 * order. Partner numbers inside a run are internal ones and can differ from those in the entries.
 */
#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <gmock/gmock.h>

#include "tests/runtime/support/sample_run.h"
#include "tests/runtime/support/special_data_kinds.h"

namespace durvanrules_39_0::test {
namespace {

using testing::ElementsAre;

TEST(CheckContext, FindsValuesThatArriveInAnyOrderAndKeepsTheFirstOfTwo) {
    // Row 5 comes twice for partner 1, row 3 comes once valid and once malformed, and row 2
    // belongs to partner 2.
    const std::vector<Entry> entries = {
        {"asset", "5,00", {1, 5}, 1}, {"asset", "2,00", {1, 2}, 2}, {"asset", "3,00", {1, 3}, 1},
        {"asset", "6,00", {1, 5}, 1}, {"asset", "bad", {1, 3}, 1},  {"asset", "9,00", {1, 9}, 1},
    };
    SampleRun().checkAll(entries, [](MainValidatorController& controller) {
        const CheckContext& context = controller.getCheckContext();
        std::vector<std::string_view> rows;
        for (Index row = 2; row <= 9; ++row) {
            rows.push_back(context.getValue({"asset", {1, row}, 1}));
        }
        // The list starts at row 2, which is empty here because its value is partner 2's. Row 5
        // keeps 5,00, although 6,00 arrives later.
        EXPECT_THAT(rows, ElementsAre("", "3,00", "", "5,00", "", "", "", "9,00"));
        EXPECT_EQ(context.getValue({"asset", {1, 2}, 2}), "2,00");
        // Row 3 still yields "3,00", yet the malformed second value marks the place as invalid. A
        // valid repetition, as in row 5, leaves no such mark.
        EXPECT_TRUE(context.isInvalid({"asset", {1, 3}, 1}, false));
        EXPECT_FALSE(context.isInvalid({"asset", {1, 5}, 1}, false));
        // An identifier with too few indexes and an unknown field both count as not filled.
        EXPECT_FALSE(context.hasValue({"asset", {1}, 1}) || context.hasValue({"nothing", {1, 1}, 1}));
    });
}

TEST(CheckContext, OnlyValidValuesWidenItsExtent) {
    const std::vector<Entry> entries = {
        {"price", "1,00", {1, 3}},   {"price", "bad", {1, 8}},      {"share", "1,00", {1, 1}, 7},
        {"share", "bad", {1, 1}, 8}, {"partner", "Eva", {1, 1}, 7}, {"asset", "1,00", {1, 2}, 9},
    };
    SampleRun run;
    run.checkAll(entries, [](MainValidatorController& controller) {
        const DataExtent& extent = controller.getCheckContext().getExtent();
        const std::string_view parts[] = {"Main", "Nothing", "Partner"};
        // Row 8 holds only a malformed value, so row 3 is the highest.
        EXPECT_EQ(extent.getHighestRow(), 3);
        // Valid values exist for the partners 7 and 9. Partner 8 has only a malformed one and does
        // not count, which leaves 2.
        EXPECT_EQ(extent.getMaxOccurrence(parts), 2);
        // The first two names are a part without partners and one that does not exist, so the
        // count falls to 0.
        EXPECT_EQ(extent.getMaxOccurrence(std::span(parts).first(2)), 0);
        EXPECT_EQ(extent.getInstanceCount("Partner", 1), 1);
        EXPECT_EQ(extent.getInstanceCount("Partner", 3), 0);
        EXPECT_EQ(controller.getCheckContext().getOccurrenceCount(), 2);
    });
    // Uses the same run again: nothing of the first data may remain. Without data, level 0 has the
    // bound 0, but level 1 still has 1.
    run.checkAll({}, [](MainValidatorController& controller) {
        const DataExtent& extent = controller.getCheckContext().getExtent();
        EXPECT_FALSE(extent.hasFormPart("Main"));
        EXPECT_EQ(extent.getLevelBound(0), 0);
        EXPECT_EQ(extent.getLevelBound(1), 1);
    });
}

TEST(SubAreas, AreRenumberedByTheirFirstValidValueAndReportedAsGiven) {
    // Partner 2 comes first but has no valid value, so it is numbered after 9 and 5.
    const std::vector<Entry> entries = {{"share", "bad", {1, 1}, 2},
                                        {"share", "9,00", {1, 1}, 9},
                                        {"partner", "Eva", {1, 1}, 5},
                                        {"asset", "1,00", {1, 1}, 9}};
    SampleRun().checkAll(entries, [](MainValidatorController& controller) {
        const CheckContext& context = controller.getCheckContext();
        const auto given = [&](Index number) { return context.toExternal({"share", {1, 1}, number}).getNumber(); };
        // Internal 1, 2 and 3 lead back to 9, 5 and 2. Number 4 has no entry behind it and goes
        // out as 1.
        EXPECT_THAT((Indexes{given(1), given(2), given(3), given(4)}), ElementsAre(9, 5, 2, 1));
        EXPECT_EQ(context.getValue({"asset", {1, 1}, 1}), "1,00");
        // The malformed value moved along with its partner: given as 2, it is found under 3.
        EXPECT_TRUE(context.isInvalid({"share", {1, 1}, 3}, false));
        EXPECT_TRUE(controller.checkUsbIndexFields());
    });
}

TEST(SubAreas, WithIndexFieldsAreMatchedAcrossFormPartsByTheirValues) {
    // The two form parts number their partners differently: 70 is partner 1 on the left but 4 on
    // the right, and 80 is 2 on the left but 3 on the right.
    const std::vector<Entry> entries = {
        {"left", "1,00", {1, 1}, 1},  {"leftNumber", "70", {1, 1}, 1},  {"leftNumber", "80", {1, 1}, 2},
        {"right", "2,00", {1, 1}, 4}, {"rightNumber", "80", {1, 1}, 3}, {"rightNumber", "70", {1, 1}, 4},
    };
    SampleRun(makeNumberedDataKind()).checkAll(entries, [](MainValidatorController& controller) {
        const CheckContext& context = controller.getCheckContext();
        EXPECT_EQ(context.getValue({"left", {1, 1}, 1}), "1,00");
        // Internal 1 stands for the index value 70 in both parts, so the right value given under 4
        // is found beside the left one given under 1.
        EXPECT_EQ(context.getValue({"right", {1, 1}, 1}), "2,00");
        EXPECT_EQ(context.toExternal({"right", {1, 1}, 1}).getNumber(), 4);
        EXPECT_EQ(describe(controller.getUsbIndex({"right", {1, 1}, 2})), "80");
        EXPECT_EQ(context.getOccurrenceCount(), 2);
        EXPECT_TRUE(controller.checkUsbIndexFields());
    });
}

TEST(SubAreas, AMissingOrRepeatedIndexValueKeepsRulesAcrossFormPartsFromRunning) {
    SampleRun run(makeNumberedDataKind());
    run.logger.verbose = true;
    // The first flaw gives partner 2 a value but no index value; the second repeats the 70 of
    // partner 1.
    for (const Entry& flaw : {Entry{"left", "1,00", {1, 1}, 2}, Entry{"leftNumber", "70", {1, 1}, 2}}) {
        run.checkAll({{"leftNumber", "70", {1, 1}, 1}, flaw}, [](MainValidatorController& controller) {
            // The message names the current rule, so one has to be set before the check.
            controller.setCurrentRule("/Left/R", RuleKind::Error, true);
            EXPECT_FALSE(controller.checkUsbIndexFields());
        });
        EXPECT_THAT(run.logger.lines,
                    testing::Contains("info: Regel </Left/R> wird nicht ausgewertet. Regel wird nicht ausgewertet, da "
                                      "nicht alle USB Index Felder korrekt angegeben sind."));
    }
    // Eleven nines exceed a 32-bit number. The failed conversion leaves the run as an exception
    // and does not become a finding.
    EXPECT_THROW(run.checkAll({{"leftNumber", "99999999999", {1, 1}, 1}}), boost::bad_lexical_cast);
}

TEST(IndexRegistry, KnowsThePrefixesOfItsPositionsAlsoWithAWildcard) {
    IndexRegistry registry;
    for (Index instance = 1; instance <= 100; ++instance) {
        // Each position ties an instance to its double, so instance 3 goes with 6 and no other
        // instance does.
        registry.add(Indexes{noLevel, instance, 2 * instance, 7});
    }
    EXPECT_TRUE(registry.contains(Indexes{noLevel, 3, 6}, -1));
    // 8 is stored, but under instance 4, so the levels must match together and not one by one.
    EXPECT_FALSE(registry.contains(Indexes{noLevel, 3, 8}, -1));
    // A query longer than the stored positions is not a prefix of one.
    EXPECT_FALSE(registry.contains(Indexes{noLevel, 3, 6, 7, 1}, -1));
    for (Index instance = 1; instance <= 100; ++instance) {
        // With 0 as second argument the instance is ignored: 999 was never added, yet each doubled
        // number is found. The 5 below fails because all doubled numbers are even.
        EXPECT_TRUE(registry.contains(Indexes{noLevel, 999, 2 * instance}, 0));
    }
    EXPECT_FALSE(registry.contains(Indexes{noLevel, 999, 5}, 0));
    EXPECT_TRUE(registry.contains(Indexes{noLevel, semanticIndex}, 0));
}

}  // namespace
}  // namespace durvanrules_39_0::test
