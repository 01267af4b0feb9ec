/*
 * Walks multi-level ranges of positions and checks which ones come out, in which order, and that
 * the walk ends. A range can be narrowed before the walk by a restriction, a limit, a filter or an
 * existence check, and a text level takes its values from a key source or a fixed text. The tests
 * compare the positions as strings, so order and completeness are checked together.
 */
#include "runtime/core/ident/iteration_range.h"

#include <limits>

#include <gmock/gmock.h>

namespace durvanrules_39_0 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes each position as its indexes joined by spaces, with the text itself in place of a text
// level.
std::vector<std::string> walk(const IterationRange& range) {
    std::vector<std::string> positions;
    // The loop has no step of its own because next() both returns the position and advances the
    // cursor.
    for (IterationRangeIterator cursor = range.begin(); cursor.hasNext();) {
        const IterationState position = cursor.next();
        std::string& text = positions.emplace_back();
        for (const Index index : position.getIndexes()) {
            text.append(text.empty() ? "" : " ")
                .append(index == textLevel ? position.getText() : std::to_string(index));
        }
    }
    return positions;
}

TEST(IterationRange, CountsLikeAnOdometer) {
    // Both bounds are inclusive and the last level turns fastest. When it runs over, it returns to
    // its own start 2, not to 1.
    const IterationRange range({1, 1, 2}, {2, 1, 3});
    EXPECT_THAT(walk(range), ElementsAre("1 1 2", "1 1 3", "2 1 2", "2 1 3"));
    EXPECT_EQ(range.positionCount(), 4);
    EXPECT_EQ(range.reportState(), IterationState({1, 1, 2}));
}

TEST(IterationRange, AnEmptyLevelLeavesNoPositionButOneToReportAt) {
    // The last level runs from 1 to 0 and so holds no value. A message still needs a place, hence
    // reportState() answers with the start, and a text level is reported as 1.
    const IterationRange range({1, 1, 1}, {3, 1, 0});
    EXPECT_THAT(walk(range), IsEmpty());
    EXPECT_THAT([&] { range.begin().next(); }, testing::ThrowsMessage<std::runtime_error>("NoSuchElement"));
    EXPECT_EQ(range.reportState(), IterationState({1, 1, 1}));
    EXPECT_EQ(IterationRange({2, textLevel}, {2, textLevel}).reportState(), IterationState({2, 1}));
}

TEST(IterationRange, EveryWalkEnds) {
    // A cursor that steps past the largest Index before testing for the end would overflow. A
    // range without levels still has one position, the empty one.
    constexpr Index most = std::numeric_limits<Index>::max();
    EXPECT_THAT(walk(IterationRange({}, {})), ElementsAre(""));
    EXPECT_THAT(walk(IterationRange({most - 1}, {most})), ElementsAre("2147483646", "2147483647"));
    // The product of the three levels exceeds even 64 bits, so the count must not wrap round to a
    // small number.
    EXPECT_GT(IterationRange({1, 1, 1}, {most, most, most}).positionCount(), most);
}

TEST(IterationRange, RestrictFixesTheLevelsBelowTheSubArea) {
    const auto restricted = [](const Indexes& restriction) {
        // restrict() changes the range, so each case starts from a fresh one.
        IterationRange range({1, 1, 1}, {2, 1, 2});
        return range.restrict(restriction) ? walk(range) : std::vector<std::string>{"outside"};
    };
    // Entries apply from the second level on, so the first still runs 1 to 2 while 2 fixes the
    // last.
    EXPECT_THAT(restricted({anyIndex, 2}), ElementsAre("1 1 2", "2 1 2"));
    EXPECT_THAT(restricted({1, 1, anyIndex}), ElementsAre("1 1 1", "2 1 1"));
    EXPECT_EQ(restricted({}).size(), 4U);
    // The second level ends at 1, which rules out {2}; the third ends at 2, which rules out {1,
    // 3}. A third entry meets no level: a wildcard there is harmless, a fixed 1 is not.
    for (const Indexes& outside : {Indexes{2}, Indexes{1, 3}, Indexes{1, -1}, Indexes{1, 1, 1}}) {
        EXPECT_THAT(restricted(outside), ElementsAre("outside"));
    }
}

TEST(IterationRange, ALimitNeverWidensOrEmptiesALevel) {
    IterationRange range({2, 1}, {2, 99});
    // The result tells whether the level changed. Level 0 starts at 2, so limit 1 leaves it alone,
    // while limit 0 cuts level 1 down to its start 1.
    EXPECT_FALSE(range.limitLevel(0, 1));
    EXPECT_FALSE(range.limitLevel(1, 99));
    EXPECT_TRUE(range.limitLevel(1, 0));
    EXPECT_THAT(walk(range), ElementsAre("2 1"));
}

TEST(IterationRange, AFilterDropsPositions) {
    // The range gets the filter's address, so the filter is a named object that lives through the
    // walk.
    const PositionFilter offDiagonal = [](const IterationState& at) { return at.getIndex(0) != at.getIndex(1); };
    EXPECT_THAT(walk(IterationRange({1, 1}, {2, 2}, &offDiagonal)), ElementsAre("1 2", "2 1"));
}

TEST(IterationRange, ALargeSpacePassesOverWhatTheDataLacksButTakesEachFirstValue) {
    struct OnlyRowSevenOfThree final : IExistenceChecker {
        bool contains(IndexSpan prefix, int) const override {
            return prefix[0] == 3 && (prefix.size() == 1 || prefix[1] == 7);
        }
    } const data;
    // This range has 110 positions and heeds the check, while the one with 100 below walks
    // everything despite the same request. "1 1" and "3 1" appear although the data lacks them,
    // since first values are taken unasked; row 2 is passed over as a whole.
    IterationRange large({1, 1}, {11, 10});
    large.requestExistenceCheck(data);
    EXPECT_THAT(walk(large), ElementsAre("1 1", "3 1", "3 7"));

    IterationRange small({1, 1}, {10, 10});
    small.requestExistenceCheck(data);
    EXPECT_EQ(walk(small).size(), 100U);
}

TEST(IterationRange, ATextLevelRunsOverTheKeysUnderEachPrefix) {
    struct Keys final : ITextSource {
        std::vector<std::string> semanticKeysAt(const std::vector<std::string>& containers,
                                                const LevelIndexes& position) const override {
            // Row 2 has no keys and is skipped without ending the walk. Returning containers[0]
            // shows that the list given to setTextSource() reaches the source.
            return position[0] == 2 ? std::vector<std::string>{} : std::vector<std::string>{containers[0], "z"};
        }
    } const keys;
    IterationRange range({1, textLevel, 1}, {3, textLevel, 1});
    range.setTextSource(keys, {"a"});
    EXPECT_THAT(walk(range), ElementsAre("1 a 1", "1 z 1", "3 a 1", "3 z 1"));
    // A fixed text replaces the source, so row 2 appears as well.
    range.setText("only");
    EXPECT_THAT(walk(range), ElementsAre("1 only 1", "2 only 1", "3 only 1"));
}

}  // namespace
}  // namespace durvanrules_39_0
