/*
 * Checks that the quick ways of evaluating rule conditions agree with the plain ones, and pins
 * down by small examples which positions and templates are visited. The random tests share a
 * fixture that generates data blocks and runs a full check on each; the rules callback then
 * evaluates the same random templates in two ways and compares the answers. The later tests use
 * fixed data, so that the exact sequence of positions or instances can be listed.
 */
#include <random>

#include <gmock/gmock.h>

#include "runtime/core/rules/template_group_iterator.h"
#include "tests/runtime/support/sample_run.h"

namespace durvanrules_39_0::test {
namespace {

using testing::ElementsAre;
using Controller = MainValidatorController;
using Condition = std::function<bool(const IterationState&)>;

// Bounds both the generated entries and the ranges walked over them, so the random data lies
// inside the compared space of 6 * 1 * 9 = 54 positions.
constexpr Index partners = 6;
constexpr Index rows = 9;

// Compares the short cuts of a full check with the plain ways, over random data in random order.
class RandomData : public testing::Test {
protected:
    // Stops at the first block with a failure, and the trace puts its number into the message. The
    // engine is not reseeded between blocks, so block 7 can only be reproduced by running blocks 0
    // to 6 first.
    void forManyDataBlocks(const SampleRun::Rules& rules) {
        for (int block = 0; block < 60 && !HasFailure(); ++block) {
            SCOPED_TRACE(block);
            run.checkAll(randomEntries(), rules);
        }
    }

    std::vector<TemplateRef> randomFields() {
        return {templates[below(templates.size())], templates[below(templates.size())]};
    }

    // The random choices are made while the condition is built and are captured by value, so it
    // gives the same verdict each time it is asked about a position; comparing two walks depends
    // on that. Depth 2 joins four leaf tests. The controller is held by reference, so the
    // condition must not outlive the rules callback.
    Condition randomCondition(const Controller& controller, int depth) {
        if (depth > 0) {
            const Condition a = randomCondition(controller, depth - 1);
            const Condition b = randomCondition(controller, depth - 1);
            return [a, b, both = below(3) != 0](const IterationState& p) { return both ? a(p) && b(p) : a(p) || b(p); };
        }
        return [&controller, fields = randomFields(), test = below(7)](const IterationState& p) {
            switch (test) {
                case 0:
                    return holds(controller.anyFilled(p, fields));
                case 1:
                    return holds(controller.noneFilled(p, fields));
                case 2:
                    return holds(controller.notTogether(p, fields));
                case 3:
                    return controller.summe(p, fields).isUndefined();
                case 4:
                    return holds(controller.formExists("Partner", 1, p.getIndex(0)));
                default:
                    return holds(controller.allFilled(p, TemplateList(fields).first(1)));
            }
        };
    }

    SampleRun run;

private:
    std::size_t below(std::size_t bound) { return random() % bound; }

    // Gives 0 to 24 entries, so an empty block is possible. Two entries may name the same field
    // instance with different values.
    std::vector<Entry> randomEntries() {
        std::vector<Entry> entries(below(25));
        for (Entry& entry : entries) {
            const auto partner = static_cast<Index>(1 + below(partners));
            const Indexes row{1, static_cast<Index>(1 + below(rows))};
            const std::string value = below(5) == 0 ? "bad" : std::to_string(1 + below(9)) + ",50";
            const Entry choices[] = {{"asset", value, row, partner},
                                     {"asset", value, row, partner},
                                     {"share", value, {1, 1}, partner},
                                     {"partner", "Eva", {1, 1}, partner},
                                     {"price", value, row}};
            entry = choices[below(std::size(choices))];
        }
        return entries;
    }

    // The fixed seed repeats the same data on each run: the standard prescribes the output of
    // mt19937, and `below` does without the library-dependent distributions.
    std::mt19937 random{2017};
    // Initialised through `run`, which therefore has to be declared before this member.
    const std::vector<TemplateRef> templates =
        run.fields({"asset@e@1@e", "asset@e@1@e", "asset@2@1@e", "asset@e@1@4", "asset@e@1@1-9", "asset@e@1@3-5",
                    "share@e@1@1", "price@-2@1@e", "price@-2@1@1-9"});
};

TEST_F(RandomData, ReadingTheStoreDirectlyAgreesWithExpandingTheTemplates) {
    forManyDataBlocks([&](Controller& controller) {
        const auto answers = [&](const IterationState& p, TemplateList fields) {
            return std::tuple(controller.allFilled(p, fields), controller.anyFilled(p, fields),
                              controller.noneFilled(p, fields), controller.notTogether(p, fields),
                              describe(controller.summe(p, fields)));
        };
        for (auto walk = IterationRange({1, 1, 1}, {partners, 1, rows}).begin(); walk.hasNext();) {
            const IterationState position = walk.next();
            // A position with a semantic key is never read directly, although no template here uses the key.
            const IterationState withKey(position.getIndexes(), "key");
            const std::vector<TemplateRef> fields = randomFields();
            EXPECT_EQ(answers(position, fields), answers(withKey, fields));
        }
    });
}

TEST_F(RandomData, AWalkThatSkipsFindsWhatAWalkOverEveryPositionFinds) {
    forManyDataBlocks([&](Controller& controller) {
        const IterationRange range({1, 1, 1}, {partners, 1, rows});
        for (int rule = 0; rule < 60; ++rule) {
            const Condition condition = randomCondition(controller, rule % 3);
            std::vector<LevelIndexes> expected;
            for (auto walk = range.begin(); walk.hasNext();) {
                if (const IterationState position = walk.next(); condition(position)) {
                    expected.push_back(position.getIndexes());
                }
            }
            std::vector<LevelIndexes> found;
            controller.forEachPositionWhere(range, condition,
                                            [&](const IterationState& p) { found.push_back(p.getIndexes()); });
            // Comparing the vectors also catches positions found twice or in another order.
            EXPECT_EQ(found, expected) << rule;
        }
    });
}

TEST(Walks, CostFollowsTheValuesAndNotTheSpace) {
    std::vector<Entry> entries = {{"asset", "1,00", {1, 7}, 50}};
    // Each insertion goes to the front, so partners 1 to 99 end up in ascending order with the
    // asset last.
    for (Index partner = 99; partner >= 1; --partner) {
        entries.insert(entries.begin(), {"partner", "Eva", {1, 1}, partner});
    }
    SampleRun run;
    run.checkAll(entries, [&](Controller& controller) {
        std::vector<std::string> visited;
        const auto condition = [&](const IterationState& position) {
            visited.push_back(describe(makeRtInternalIdentifier("", position)));
            return holds(controller.allFilled(position, run.fields({"asset@e@1@e", "share@e@1@1"})));
        };
        controller.forEachPositionWhere(IterationRange({1, 1, 1}, {99, 1, 9}), condition, [](const auto&) { FAIL(); });
        // Of 99 * 1 * 9 = 891 positions five are asked about. After failing at partner 1 the walk
        // goes on at partner 50, the only one with an asset, and then at its row 7, where the
        // asset is filled but the share is not. Row 8 and partner 51 are each tried once more, and
        // nothing follows.
        EXPECT_THAT(visited, ElementsAre("[1,1]@1", "[1,1]@50", "[1,7]@50", "[1,8]@50", "[1,1]@51"));
    });
}

TEST(TemplateGroup, HandsOutAllTemplatesAtEachSharedPositionAsFarAsTheDataGoes) {
    SampleRun run;
    run.checkAll({{"asset", "1,00", {1, 2}, 1}, {"share", "1,00", {1, 1}, 2}}, [&](Controller& controller) {
        TemplateGroupIterator group(IterationRange({1}, {99}),
                                    {{run.field("asset@1-99@1@1-9"), at()}, {run.field("share@1-99@1@1"), at()}});
        group.start(controller.getCheckContext(), LevelMask());
        // The data has two partners and rows up to 2, so the group ends there although the
        // templates reach to 99 and 9.
        EXPECT_EQ(group.positionCount(), 2);

        // Taken before the first `next`, the copy keeps its own place while the original is used
        // up.
        TemplateGroupIterator copy = group;
        std::vector<std::string> instances;
        for (RtInternalIdentifier id = group.next(); !id.getPath().empty(); id = group.next()) {
            instances.push_back(describe(id));
        }
        // The templates are expanded in full at partner 1 before partner 2 begins, including
        // instances without data such as asset[1,2]@2.
        EXPECT_THAT(instances, ElementsAre("asset[1,1]@1", "asset[1,2]@1", "share[1,1]@1", "asset[1,1]@2",
                                           "asset[1,2]@2", "share[1,1]@2"));
        EXPECT_TRUE(copy.advance());
        EXPECT_EQ(describe(copy.next()), "asset[1,1]@2");
        EXPECT_FALSE(copy.advance());
        EXPECT_EQ(copy.next(), RtInternalIdentifier());
    });
}

TEST(TemplateGroup, IsIncompleteWhenAPartialCheckHasNotSeenEveryInstance) {
    SampleRun run;
    // Price was changed in all rows, label only in row 1 and name not at all; a template is
    // complete only if the changes cover each instance it reaches.
    run.check({}, {{"price", "", {1, anyIndex}}, {"label", "", {1, 1}}}, [&](Controller& controller) {
        const auto isIncomplete = [&](std::string_view text) {
            return TemplateGroupIterator(IterationRange({}, {}), {{run.field(text), at()}})
                .anyIncomplete(controller.getCheckContext(), false);
        };
        EXPECT_FALSE(isIncomplete("price@-2@1@1-9"));
        EXPECT_FALSE(isIncomplete("label@-2@1@1"));
        EXPECT_TRUE(isIncomplete("label@-2@1@1-9"));
        EXPECT_TRUE(isIncomplete("label@-2@1@2"));
        EXPECT_TRUE(isIncomplete("name@-2@1@1"));
    });
}

}  // namespace
}  // namespace durvanrules_39_0::test
