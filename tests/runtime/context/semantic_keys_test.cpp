/*
 * Checks how rules address an instance by the content of its index field instead of by its number.
 * The fixture holds two orders, keyed by person, with items keyed by code; the tests look up costs
 * through these keys in full and partial runs. The results separate three outcomes: a match, a
 * certain absence that counts as "0+", and "undefined" where a malformed or unchecked key might
 * have matched.
 */
#include <gmock/gmock.h>

#include "tests/runtime/support/sample_run.h"
#include "tests/runtime/support/special_data_kinds.h"

namespace durvanrules_39_0::test {
namespace {

using testing::ElementsAre;

// Order 1 has the person B and two items, 1 and 150, with the codes 010 and 20. Order 2 has the
// person A and one item with the code 30 but no cost.
class SemanticKeys : public testing::Test {
protected:
    SampleRun run{makeNestedDataKind()};
    std::vector<Entry> entries = {
        {"person", "B", {1, 1}},     {"wanted", "20", {1, 1}},    {"code", "010", {1, 1, 1}},
        {"cost", "1,00", {1, 1, 1}}, {"code", "20", {1, 150, 1}}, {"cost", "2,00", {1, 150, 1}},
        {"person", "A", {2, 1}},     {"code", "30", {2, 1, 1}},
    };

    // The key is put behind "#" as it stands, so callers pass either a quoted text or another
    // field whose value is the key.
    std::string cost(const RuntimeController& controller, const std::string& key) {
        return describe(controller.getNumber(run.field("cost@-2@e@-4@1#" + key), at()));
    }
};

TEST_F(SemanticKeys, NumbersAreComparedWithoutTheZerosThatSayNothing) {
    const SemanticKeyTable table(run.meta());
    // Leading zeros go, and trailing ones only behind a comma, so "100" stays while "70,00"
    // becomes "70". A zero before the comma goes too: "-0,50" turns into "-,5".
    const std::pair<const char*, const char*> cases[] = {{"007", "7"}, {"70,00", "70"},  {"100", "100"},
                                                         {"000", "0"}, {"-0,50", "-,5"}, {"-0", "0"},
                                                         {"0,0", ","}, {"", ""}};
    for (const auto& [value, key] : cases) {
        EXPECT_EQ(table.normalize("code", value), key) << value;
    }
    // This field is compared as text, so its zeros stay.
    EXPECT_EQ(table.normalize("wanted", "007"), "007");
}

TEST_F(SemanticKeys, PickTheInstanceWhoseIndexFieldHoldsTheKey) {
    run.checkAll(entries, [&](MainValidatorController& controller) {
        // The item holds "010", which matches because both sides are normalized.
        EXPECT_EQ(cost(controller, "\"10\""), "1");
        // The key comes from the order's own field, which holds 20 and so leads to item 150.
        EXPECT_EQ(cost(controller, "wanted@-2@e@1"), "2");
        EXPECT_EQ(cost(controller, "\"30\""), "0+") << "that key lies under another order";
        EXPECT_EQ(controller.formInstanceExists("Order", textLevel, noLevel, IterationState({noLevel}, "A")),
                  TriState::Holds);
        EXPECT_EQ(
            controller.formInstanceExists("Order", semanticIndex, noLevel, at(), run.field("wanted@-2@-4@1#\"C\"")),
            TriState::Fails);
    });
}

TEST_F(SemanticKeys, ATextLevelRunsOverTheKeysOfItsContainer) {
    run.checkAll(entries, [&](MainValidatorController& controller) {
        // Both orders are in the range, but only the items of B have costs: 1 and 2 make 3.
        EXPECT_EQ(describe(controller.summe(at(), run.fields({"cost@-2@1-2@-6@1"}))), "3+");
        // Item 1 is outside the range, so the answer depends on item 150 being reached.
        EXPECT_EQ(controller.anyFilled(at(), run.fields({"cost@-2@1@2-200@1"})), TriState::Holds);
        EXPECT_EQ(controller.anyFilled(at(), run.fields({"cost@-2@-4@2-200@1#\"B\""})), TriState::Holds);
        // Order 2 has an item with a code, but its cost is empty.
        EXPECT_EQ(controller.anyFilled(at(), run.fields({"cost@-2@2@1-200@1"})), TriState::Fails);
    });
}

TEST_F(SemanticKeys, AKeyThatAFormalErrorMayHideIsNotApplicable) {
    // Replaces the fixture's second entry, the wanted code, so this depends on the order of that
    // list.
    entries[1].value = " ";
    entries.push_back({"code", "bad", {1, 2, 1}});
    run.checkAll(entries, [&](MainValidatorController& controller) {
        EXPECT_EQ(cost(controller, "\"10\""), "1");
        // The malformed code in item 2 could have been 99, so absence cannot be claimed. The key
        // 10 above is found and needs no such doubt.
        EXPECT_EQ(cost(controller, "\"99\""), "undefined");
        EXPECT_EQ(cost(controller, "wanted@-2@e@1"), "undefined");
    });
}

TEST_F(SemanticKeys, APartialCheckNeedsTheIndexFieldInAllInstances) {
    const Entry costs{"cost", "", {1, anyIndex, 1}};
    // The code is covered in all items, so a missing 99 is certain and counts as zero.
    run.check(entries, {costs, {"code", "", {1, anyIndex, 1}}, {"person"}}, [&](MainValidatorController& controller) {
        EXPECT_EQ(cost(controller, "\"10\""), "1");
        EXPECT_EQ(cost(controller, "\"99\""), "0+");
    });
    // Only the code of item 1 is covered now. Even the key 10, which that item holds, stays
    // undefined, as the other items are unknown.
    run.check(entries, {costs, {"code", "", {1, 1, 1}}, {"person"}},
              [&](MainValidatorController& controller) { EXPECT_EQ(cost(controller, "\"10\""), "undefined"); });
}

TEST_F(SemanticKeys, TheOnlyInstanceTakesTheDefaultKeyButNotInAPartialCheck) {
    const auto person = [&](MainValidatorController& controller) {
        return controller.getString(run.field("person@-2@2@1"), at());
    };
    const Entry second{"wanted", "x", {2, 1}};
    // Only order 2 has data, so it gets the key "A" although no person was given. With a second
    // order in the next run, the key stays empty.
    run.checkAll({second}, [&](auto& controller) { EXPECT_EQ(person(controller).text(), "A"); });
    run.checkAll({{"wanted", "x"}, second}, [&](auto& controller) { EXPECT_TRUE(person(controller).isEmpty()); });
    // A partial run cannot know whether other orders exist, so it gives no default.
    run.check({second}, {second, {"person", "", {2, 1}}},
              [&](auto& controller) { EXPECT_TRUE(person(controller).isUndefined()); });
    EXPECT_THAT(run.findings(), ElementsAre());
}

}  // namespace
}  // namespace durvanrules_39_0::test
