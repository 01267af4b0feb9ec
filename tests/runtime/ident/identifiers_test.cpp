/*
 * Pins down how identifiers compare, hash, match wildcard patterns and yield container
 * identifiers, along with the index-list helpers they rest on. An iteration position turns into an
 * internal identifier, which can be cut down to its container or compared with a pattern. Equality
 * and hash must agree on which parts count, and the expected orders show which part decides first.
 */
#include <gmock/gmock.h>

#include "runtime/core/ident/external_identifier.h"
#include "runtime/core/ident/identifier_patterns.h"

namespace durvanrules_39_0 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Id = RtInternalIdentifier;

TEST(InternalIdentifier, OrdersByLengthsThenNumbersThenPathThenSemanticPart) {
    // Each row wins on a later part than it loses on: {"zz", {9}, 9} precedes {"zz", {9, 9},
    // noLevel} because it has fewer indexes, and {1, 9} with "zz" precedes {2, 1} with "ab"
    // because indexes outrank path text. An identifier as semantic part sorts before a text.
    const std::vector<Id> ascending = {
        {"z", {9, 9}, 9},
        {"zz", {9}, 9},
        {"zz", {9, 9}, noLevel},
        {"zz", {1, 9}, 1},
        {"ab", {2, 1}, 1},
        {"zz", {2, 1}, 1},
        {"zz", {2, 1}, 1, "", SemanticIndexSpec(Id("k", {1}, 1))},
        {"zz", {2, 1}, 1, "", SemanticIndexSpec(Id("k", {2}, 1))},
        {"zz", {2, 1}, 1, "", SemanticIndexSpec("a")},
    };
    for (std::size_t i = 1; i < ascending.size(); ++i) {
        EXPECT_LT(ascending[i - 1], ascending[i]) << i;
        // Unequal hashes are a property of these samples, not a guarantee, so a new row may
        // collide without being wrong.
        EXPECT_NE(hashValue(ascending[i - 1]), hashValue(ascending[i])) << i;
    }
}

TEST(InternalIdentifier, TheAttributIsNoPartOfItsIdentity) {
    const Id plain("F", {1, 2}, 3);
    const Id category("F", {1, 2}, 3, "Ton");
    EXPECT_EQ(plain, category);
    EXPECT_EQ(hashValue(plain), hashValue(category));
}

TEST(InternalIdentifier, IsMadeFromAPosition) {
    // The first level becomes the number and the rest the indexes: {3, 1, 2} gives indexes {1, 2}
    // and number 3. An empty position therefore has nothing to supply the number.
    EXPECT_EQ(makeRtInternalIdentifier("F", IterationState({3, 1, 2})), Id("F", {1, 2}, 3));
    EXPECT_EQ(makeRtInternalIdentifier("F", IterationState({1, 1, textLevel, 2}, "X")),
              Id("F", {1, semanticIndex, 2}, 1, "", SemanticIndexSpec("X")));
    EXPECT_THROW(makeRtInternalIdentifier("F", IterationState()), std::invalid_argument);
}

TEST(InternalIdentifier, ItsContainerLosesTheLastIndexButNeverTheFirst) {
    // The second argument supplies the path to shorten, so "F" ends up as "/A/B". A lone index
    // such as {4} is kept, and a path of one segment has no container.
    EXPECT_EQ(containerIdentifier({"F", {1, 2, 3}, 7}, "/A/B/F"), Id("/A/B", {1, 2}, 7));
    EXPECT_EQ(containerIdentifier({"/A/B", {4}, 7}, "/A/B"), Id("/A", {4}, 7));
    EXPECT_EQ(containerIdentifier({"/A", {1}, 7}, "/A"), std::nullopt);
}

TEST(ExternalIdentifier, ASetOfPointersSortsByNameNumberAndIndexes) {
    // Addresses rise while values fall, so an order taken from the pointers would come out
    // reversed. Here {1, 1} precedes {2}: indexes compare entry by entry, not by count as in
    // internal identifiers.
    const RtExternalIdentifier descending[] = {
        {"b", {1}, 1}, {"aa", {1}, 2}, {"aa", {2}, 1}, {"aa", {1, 1}, 1}, {"aa", {1}, 1}};
    const IdentifierSet set{descending, descending + 1, descending + 2, descending + 3, descending + 4};
    EXPECT_THAT(sortedIdentifiers(set),
                ElementsAre(descending + 4, descending + 3, descending + 2, descending + 1, descending));
}

TEST(Patterns, AWildcardMatchesEveryValueOfItsLevelOnly) {
    const Id pattern("F", {1, anyIndex}, anyIndex);
    EXPECT_TRUE(matches(pattern, {"F", {1, 7}, 3}));
    EXPECT_FALSE(matches(pattern, {"F", {2, 7}, 3}));
    EXPECT_FALSE(matches(pattern, {"F", {1, 7, 1}, 3}));
    EXPECT_FALSE(matches(pattern, {"G", {1, 7}, 3}));
    EXPECT_FALSE(matches({"F", {1, 7}, 2}, {"F", {1, 7}, 3}));

    const Id allInstances("F", {anyIndex, 7}, 3);
    // With limit 1 the wildcard can stand for 1 alone, which the pattern fixes too. With limit 2
    // it also covers instance 2, which the pattern does not.
    EXPECT_TRUE(matchesWithLimits(pattern, allInstances, Indexes{1, 9}));
    EXPECT_FALSE(matchesWithLimits(pattern, allInstances, Indexes{2, 9}));
}

TEST(Patterns, InstantiateFillsWildcardsUnlessTheTwoContradictEachOther) {
    const Id pattern("C", {anyIndex, 2}, anyIndex);
    // The result keeps the pattern's path and depth, so the third index of {5, 2, 1} is dropped. A
    // fixed 2 survives a wildcard, but not a 3 or a missing level.
    EXPECT_EQ(instantiate(pattern, {"F", {5, 2, 1}, 4}), Id("C", {5, 2}, 4));
    EXPECT_EQ(instantiate(pattern, {"F", {5, anyIndex}, 4}), Id("C", {5, 2}, 4));
    EXPECT_EQ(instantiate(pattern, {"F", {5, 3}, 4}), std::nullopt);
    EXPECT_EQ(instantiate(pattern, {"F", {5}, 4}), std::nullopt);
}

TEST(IndexLists, SubVectorPadsAndClampedSubVectorCuts) {
    const Indexes source{1, 2};
    // The end is exclusive: 1 to 4 asks for three entries, one from the source and two zeros.
    // Starting exactly at the size gives an empty list without padding, and starting beyond it
    // throws.
    EXPECT_THAT(subVector(source, 1, 4), ElementsAre(2, 0, 0));
    EXPECT_THAT(subVector(source, 2, 4), IsEmpty());
    EXPECT_THAT(
        [&] { subVector(source, 3, 4); },
        testing::ThrowsMessage<std::invalid_argument>(
            "Value for params i_from (3), i_to (4) and the size of input vector i_source (2) are incompatible."));
    EXPECT_THAT(clampedSubVector(source, 0, 5), ElementsAre(1, 2));
    EXPECT_THAT(clampedSubVector(source, 0, -1), IsEmpty());
}

TEST(IndexLists, LevelsAreNeverReadOrWrittenOutOfBounds) {
    EXPECT_THROW(IterationState({1, 2}).getIndex(2), std::out_of_range);
    // The leading 1 comes on top of maxLevelCount further entries, one level too many.
    EXPECT_THROW(LevelIndexes(1, Indexes(maxLevelCount, 1)), std::length_error);
}

}  // namespace
}  // namespace durvanrules_39_0
