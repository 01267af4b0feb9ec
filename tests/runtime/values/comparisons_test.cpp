/*
 * Compares numbers, texts and patterns and checks the three-valued answer. A number carries flags
 * saying that its real value may be larger or smaller, and those flags can weaken a comparison
 * that holds on the stated value. Missing or undefined operands make a comparison fail, even a
 * negated one. Operators that do not suit the operand type end in an exception.
 */
#include "runtime/core/values/comparisons.h"

#include <gmock/gmock.h>

#include "runtime/core/values/pattern.h"

namespace durvanrules_39_0 {
namespace {

using enum Operator;
using enum TriState;
using Number = ZUBRationalNumber;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Comparisons, NumbersHoldUncertainlyWhenAFlagCouldTurnThem) {
    const Number atMostFive(5, false, false, true);
    const Number atLeastFive(5, false, true, false);
    // Flags weaken only what holds on the stated value. Five that may be smaller is greater than 3
    // uncertainly, since it could drop to 3; five that may be larger stays greater for sure. Five
    // that may be larger differs from 7 only uncertainly, as it could grow to 7. The reverse is
    // not tracked: 3 > 5 fails outright even if the five may be smaller. Differences must exceed
    // the limit, so 10 and 5 do not differ by more than 5.
    const struct {
        Operator op;
        Number a, b;
        TriState expected;
    } cases[] = {
        {Greater, atLeastFive, Number(3), Holds},
        {Greater, atMostFive, Number(3), HoldsUncertainly},
        {Greater, Number(3), atMostFive, Fails},
        {LessOrEqual, Number(5), atMostFive, HoldsUncertainly},
        {Equal, atLeastFive, Number(5), HoldsUncertainly},
        {NotEqual, atLeastFive, Number(3), Holds},
        {NotEqual, atLeastFive, Number(7), HoldsUncertainly},
        {DiffersByMoreThan5, Number(4), Number(10), Holds},
        {DiffersByMoreThan5, Number(10), Number(5), Fails},
        {DiffersByMoreThan1, Number("1,01"), Number(0), Holds},
        {DiffersByMoreThan1, Number("1,00"), Number(0), Fails},
        {DiffersByMoreThan2, atMostFive, Number("2,99"), HoldsUncertainly},
        {DiffersByMoreThan2, atMostFive, Number(3), Fails},
        {DiffersByMoreThan10, Number("-5,01"), Number(5), Holds},
        {DiffersByMoreThan10, Number(-5), Number(5), Fails},
        {GreaterOrEqual, Number(5), atLeastFive, HoldsUncertainly},
        {Less, Number(5), Number(5), Fails},
        {NotEqual, Number::UNDEFINED, Number(1), Fails},
        {Operator{7}, Number::INVALID, Number(1), Fails},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(compareNumbers(row.op, row.a, row.b), row.expected) << "case " << &row - cases;
    }
    // With valid numbers the unknown operator throws, whereas the last row above fails quietly
    // because an invalid operand settles the answer first.
    EXPECT_THAT([] { compareNumbers(Operator{7}, Number(), Number()); },
                ThrowsMessage<std::runtime_error>("Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <7>"));
}

TEST(Comparisons, TextsKnowOnlyEquality) {
    EXPECT_EQ(compareStringWithText(Equal, ZUBString("A"), "A"), Holds);
    EXPECT_EQ(compareStringWithText(NotEqual, "A", ZUBString("a")), Holds);
    // An empty text is unequal to nothing, so negating Equal is no substitute for NotEqual.
    EXPECT_EQ(compareStringWithText(NotEqual, ZUBString::EMPTY, "A"), Fails);
    EXPECT_THAT([] { compareStrings(Less, ZUBString("a"), ZUBString("b")); },
                ThrowsMessage<std::runtime_error>(HasSubstr("nur die Vergleichsoperatoren")));
}

TEST(Patterns, MatchWholeTextsOnly) {
    EXPECT_EQ(matchesPattern(Equal, ZUBString("123"), "[0-9]{2}"), Fails);
    EXPECT_EQ(matchesPattern(DoesNotMatch, ZUBString("123"), "[0-9]{2}"), Holds);
    EXPECT_EQ(matchesPattern(DoesNotMatch, ZUBString::EMPTY, "[0-9]{2}"), Fails);
    EXPECT_THAT([] { cachedPattern("(a"); }, ThrowsMessage<std::runtime_error>("Pattern (a nicht valide"));
}

TEST(Patterns, AnswerAlikeBeforeAndAfterTheyBecomeMachineCode) {
    const Pattern pattern("a|(a|ä)+b");
    const std::string deep = std::string(5'000, 'a') + "b";
    // The loop is meant to cross the point where a pattern is compiled further, so the count must
    // stay above that threshold. The long text repeats the group 5,000 times, and the last one
    // ends in a broken UTF-8 sequence, which must count as no match.
    for (int use = 0; use < 40; ++use) {
        ASSERT_TRUE(pattern.matches("aäb"));
        ASSERT_TRUE(pattern.matches(deep));
        ASSERT_FALSE(pattern.matches("aäbb"));
        ASSERT_FALSE(pattern.matches("a\xC3"));
    }
}

TEST(Patterns, GiveGroupsAndFindComesToAnEnd) {
    const Pattern pattern("(x)?([0-9]*)");
    Matcher matcher(pattern, "42");
    ASSERT_TRUE(matcher.matches());
    // A group that took no part and a group number that does not exist both read as empty text.
    EXPECT_EQ(matcher.group(1), "");
    EXPECT_EQ(matcher.group(2), "42");
    EXPECT_EQ(matcher.group(3), "");
    EXPECT_TRUE(matcher.find());
    // The pattern also matches empty text, so a search that did not move on after an empty match
    // would never return false.
    EXPECT_FALSE(matcher.find());
}

}  // namespace
}  // namespace durvanrules_39_0
