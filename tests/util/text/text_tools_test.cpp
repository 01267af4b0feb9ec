/*
 * Checks helpers that trim, search, cut and edit UTF-8 text. The inputs mix one-byte and
 * multi-byte characters with the invalid byte FF, so that a helper working on single bytes would
 * give a different result. Found positions are byte offsets, whereas lengths and widths count
 * characters. Where a helper changes its argument, the test follows the same variable through
 * several calls, whose order therefore matters.
 */
#include <array>

#include <gmock/gmock.h>

#include "util/text/cut.h"
#include "util/text/edit.h"
#include "util/text/search.h"
#include "util/text/trim.h"

namespace kalvo::util {
namespace {

using testing::ElementsAre;

TEST(Trim, RemovesWhitespaceAndKeepsEveryOtherByte) {
    // Vertical tab and form feed are not trimmed by default, as the last case shows.
    const std::pair<std::string, std::string> cases[] = {
        {" \t a b \r\n", "a b"}, {"   ", ""}, {"", ""}, {" a😀 ", "a😀"}, {" \xFF ", "\xFF"}, {"\va\f", "\va\f"},
    };
    // Takes each pair by value, since trimInPlace changes the text; it comes last because the
    // other two calls need the original.
    for (auto [text, trimmed] : cases) {
        EXPECT_EQ(trim(text), trimmed);
        EXPECT_EQ(trimView(text), trimmed);
        EXPECT_EQ(trimInPlace(text), trimmed);
    }
    EXPECT_EQ(trimLeft(" a "), "a ");
    EXPECT_EQ(trimRight(" a "), " a");
}

TEST(Trim, NeverCutsInsideACharacter) {
    // ä is C3 A4, ö is C3 B6 and ¤ is C2 A4. Trimming by bytes would take the C3 off ö and the A4
    // off ¤, because both bytes occur in ä.
    EXPECT_EQ(trim("ä.ö¤.ä", "ä."), "ö¤");
    EXPECT_EQ(trim(" a ", ""), " a ");
}

TEST(Search, FindsByCharacterSet) {
    // ö takes bytes 0 and 1 and the invalid byte is 2, so ä is found at 3.
    EXPECT_EQ(findFirstOf("ö\xFFä.ä", ".ä"), 3U);
    EXPECT_EQ(findFirstOf("a.b.", ".", 2), 3U);
    EXPECT_EQ(findLastOf("ä.ä-", "ä."), 3U);
    // The third argument is the lowest byte offset looked at, also when searching for the last
    // match: from 1 on, the dot at 0 is out of reach.
    EXPECT_EQ(findLastOf(".abc", ".", 1), noPosition);
    EXPECT_EQ(findFirstNotOf("ääö", "ä"), 4U);
    EXPECT_EQ(findLastNotOf("aöää", "ä"), 1U);
    EXPECT_EQ(findLastNotOf("a\xFFz", " "), noPosition);

    // A set with an invalid byte matches nothing, not even its valid characters. With an empty
    // set, the "not of" searches give the first or last character, and the start of 1 has no
    // effect.
    EXPECT_EQ(findFirstOf("a", "a\xFF"), noPosition);
    EXPECT_EQ(findLastOf("a", ""), noPosition);
    EXPECT_EQ(findFirstNotOf("ab", "", 1), 0U);
    EXPECT_EQ(findLastNotOf("aä", ""), 1U);
}

TEST(Search, FindsParts) {
    // The limit counts characters but the result counts bytes: the first two characters are "äb",
    // with "b" at byte 2. "bc" would reach past them and is not found.
    EXPECT_EQ(indexOfWithinLeft("äbc", "b", 2), 2U);
    EXPECT_EQ(indexOfWithinLeft("äbc", "bc", 2), noPosition);
    EXPECT_EQ(indexOfWithinLeft("", "", 0), 0U);
    // Occurrences are taken from the left without overlap: "aaaa" has them at 0 and 2, the second
    // ending the text, while "aaa" has one at 0 and an "a" left over. A text that is nothing but
    // the part gives false.
    EXPECT_TRUE(endsWithOccurrence("aaaa", "aa"));
    EXPECT_FALSE(endsWithOccurrence("aaa", "aa"));
    EXPECT_FALSE(endsWithOccurrence("aa", "aa"));
}

TEST(Cut, CountsCharacters) {
    EXPECT_THAT((std::array{left("äöü", 2), right("äöü", 2), dropLeft("äöü", 2), dropRight("äöü", 2)}),
                ElementsAre("äö", "öü", "ü", "ä"));
    EXPECT_THAT((std::array{left("ä", 5), right("ä", 5), dropLeft("ä", 5), dropRight("ä", 5)}),
                ElementsAre("ä", "ä", "", ""));
    // An invalid byte counts as one character and comes back from left as U+FFFF; right returns
    // the whole text unchanged here.
    EXPECT_EQ(left("a\xFFz", 2), "a\uFFFF");
    EXPECT_EQ(right("a\xFF", 2), "a\xFF");
}

TEST(Cut, TakesPiecesOffAText) {
    std::string text = "äb.cd€ef€gh";
    EXPECT_EQ(takeLeft(text, 1), "ä");
    EXPECT_EQ(takeRight(text, 1), "h");
    // The second argument is a set of characters. The text is now "b.cd€ef€g", so the last €
    // decides, and both it and the "g" are taken off.
    EXPECT_EQ(takeAfterLast(text, ".€"), "g");
    EXPECT_EQ(takeBefore(text, "€"), "b.cd");
    // Without a match the whole rest is taken and the text becomes empty.
    EXPECT_EQ(takeBefore(text, "€"), "ef");
    EXPECT_EQ(text, "");

    text = "abc";
    EXPECT_EQ(takeAfterLast(text, "."), "abc");
    EXPECT_EQ(text, "");
}

TEST(Cut, DividesAtParts) {
    const auto pieces = [](std::string_view text, std::string_view part) {
        return std::array{beforeFirst(text, part), fromFirst(text, part), beforeLast(text, part),
                          afterLast(text, part)};
    };
    EXPECT_THAT(pieces("a--b--c", "--"), ElementsAre("a", "--b--c", "a--b", "c"));
    // When the part is missing, all four functions return the whole text.
    EXPECT_THAT(pieces("abc", "-"), testing::Each("abc"));

    // Each character of the second argument separates by itself, so ";€" in a row encloses an
    // empty piece.
    EXPECT_THAT(split("a;€b;", ";€"), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(split("", ";"), ElementsAre(""));
    EXPECT_THAT(split("a;b", ""), ElementsAre("a;b"));

    std::array<std::string, 2> halves{"a, b, c", "old"};
    // The source is also the first target, so it must not be overwritten before both halves have
    // been determined.
    splitAtFirst(", ", halves[0], halves[0], halves[1]);
    EXPECT_THAT(halves, ElementsAre("a", "b, c"));
    splitAtFirst(";", "ab", halves[0], halves[1]);
    EXPECT_THAT(halves, ElementsAre("ab", ""));
    // An empty separator is found at the very start, which leaves the first half empty.
    splitAtFirst("", "ab", halves[0], halves[1]);
    EXPECT_THAT(halves, ElementsAre("", "ab"));
}

TEST(Edit, ReplacesOnceAndRemovesUntilNothingIsLeft) {
    // Inserted text is not searched again, otherwise this would never end. removeAll does look
    // again: "xaabby" becomes "xaby", where a new "ab" has formed, and then "xy".
    EXPECT_EQ(replaceAll("aaab", "a", "aa"), "aaaaaab");
    EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(removeAll("xaabby", "ab"), "xy");
    EXPECT_EQ(removeAll("abc", ""), "abc");
    EXPECT_EQ(removeCharacter("äöä", u'ä'), "ö");
    EXPECT_EQ(removeCharacters("ä-ö😀", "-ä"), "ö😀");
}

TEST(Edit, ReversesWithMarksBehindTheirLetters) {
    // A combining mark stays behind its letter; reversing code points one by one would move it to
    // the neighbouring letter.
    EXPECT_EQ(reverse("D\u0302äJ\u030C"), "J\u030CäD\u0302");
    EXPECT_EQ(reverse("\u0302x"), "x\u0302");
}

TEST(Edit, ExtendsAndJoins) {
    EXPECT_EQ(padLeft("ä", 3, u'€'), "€€ä");
    EXPECT_EQ(padRight("7", 3, u'0'), "700");
    EXPECT_EQ(padLeft("1234", 3, u'0'), "1234");
    EXPECT_EQ(withSuffix(withPrefix("/a", "/"), "/"), "/a/");
    EXPECT_EQ(withSuffix(withPrefix("a/", "/"), "/"), "/a/");

    EXPECT_EQ(joinAlternatives({}), "{ leer! }");
    EXPECT_EQ(joinAlternatives({"a"}), "a");
    EXPECT_EQ(joinAlternatives({"a", "b", "c"}), "a, b oder c");
    // The items come out in sorted order, not in the order given.
    EXPECT_EQ(joinTerminated({"b", "a"}, ";"), "a;b;");
}

}  // namespace
}  // namespace kalvo::util
