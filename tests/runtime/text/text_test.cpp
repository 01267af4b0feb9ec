/*
 * Pins down the edge cases of the small text helpers: splitting and joining, blankness,
 * replacement, number reading, path prefixes and UTF-8 slicing. The helpers are called directly
 * with literals and share no state.
 */
#include <gmock/gmock.h>

#include "runtime/core/text/paths.h"
#include "runtime/core/text/strings.h"
#include "runtime/core/text/utf8.h"

namespace durvanrules_39_0 {
namespace {

using testing::ElementsAre;

TEST(RuntimeStrings, SplitKeepsEmptyPartsAndJoinUndoesIt) {
    EXPECT_THAT(split("", ';'), ElementsAre(""));
    EXPECT_THAT(split(";a;;b;", ';'), ElementsAre("", "a", "", "b", ""));
    EXPECT_EQ(join(split(";a;;b;", ';'), ";"), ";a;;b;");
}

TEST(RuntimeStrings, BlanknessTrimsEachKindOnce) {
    EXPECT_TRUE(isBlank(""));
    EXPECT_TRUE(isBlank(" \t\r\n "));
    // Stripping the outer spaces leaves tab, space, tab; stripping the tabs leaves one space, and
    // spaces are not tried again.
    EXPECT_FALSE(isBlank(" \t \t "));
}

TEST(RuntimeStrings, ReplacementsAreNotSearchedAgain) {
    EXPECT_EQ(replaceAll("a-a", "a", "aa"), "aa-aa");
    EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
    // Each listed character is replaced by the whole second text, here two dots.
    EXPECT_EQ(replaceChars("1.2,3", ".,", ".."), "1..2..3");
}

// A value beyond 32 bits is capped: 4294967297 would wrap around to 1 but gives 2147483647.
TEST(RuntimeStrings, ToLongReadsTheLeadingNumber) {
    const std::pair<const char*, std::int32_t> cases[] = {
        {" 12ab", 12}, {"+7", 7}, {"-7", -7}, {"+-7", 0}, {"x", 0}, {"", 0}, {"4294967297", 2147483647}};
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(toLong(text), expected) << text;
    }
}

// Counting starts at 0 and skips a leading slash, so depth 1 means two segments.
TEST(RuntimePaths, PrefixesCountSegments) {
    EXPECT_EQ(pathPrefix("/A/B/C", 0), "/A");
    EXPECT_EQ(pathPrefix("/A/B/C", 1), "/A/B");
    EXPECT_EQ(pathPrefix("/A/B/C", 5), "/A/B/C");
    EXPECT_EQ(pathPrefix("A/B", 0), "A");
    EXPECT_EQ(pathDepth("/A/B"), 1);
}

TEST(RuntimeUtf8, CountsAndCutsCodePoints) {
    EXPECT_EQ(utf8Laenge("ä€a"), 3U);
    EXPECT_EQ(utf8Teilstring("aä€bc", 1, 2), "ä€");
    EXPECT_EQ(utf8Teilstring("aä€", 2, std::string_view::npos), "€");
    EXPECT_EQ(utf8Teilstring("abc", 7, 1), "");
}

// On undecodable text the length falls back to bytes, while a slice ends before the bad place.
// Four-byte characters count as undecodable: "ä", the emoji and "b" give 2 + 4 + 1 = 7.
TEST(RuntimeUtf8, EndsAtWhatItCannotDecode) {
    for (const std::string_view text : {"ä\U0001F600b", "ä\x80z", "ä\xE2\x82", "ä\xC3z"}) {
        EXPECT_EQ(utf8Laenge(text), text.size());
        EXPECT_EQ(utf8Teilstring(text, 0, 9), "ä");
        EXPECT_EQ(utf8Teilstring(text, 2, 9), "");
    }
}

}  // namespace
}  // namespace durvanrules_39_0
