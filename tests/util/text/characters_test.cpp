/*
 * Checks the character table and the UTF-8 functions, and then the character set checks and case
 * changes on top of them. Positions count bytes, not characters, and `noPosition` stands for none.
 * Invalid input is part of most tests, because the functions differ in how they treat it: some
 * replace it, some report where it is, and `toUpper` reads a stray byte as a Latin character.
 */
#include "util/text/characters.h"

#include <sstream>
#include <tuple>

#include <gtest/gtest.h>

namespace kalvo::util {
namespace {

using namespace std::string_literals;

TEST(CharacterTable, HoldsTheLatinCharactersAndAllowsThoseOfTheDeclaration) {
    // The totals pin the table as a whole, so adding or changing an entry means adjusting them.
    int held = 0;
    int withIsoByte = 0;
    int allowed = 0;
    int withPartner = 0;
    for (char16_t code = 0; code < noCharacter; ++code) {
        const CharacterInfo& info = getCharacterInfo(code);
        // A code that the table lacks gets a placeholder entry with `noCharacter` and no class.
        // `ASSERT_TRUE` stops at the first mismatch instead of reporting thousands.
        ASSERT_TRUE(info.code == code || (info.code == noCharacter && info.subClass == CharacterClass::None));
        held += info.code == code;
        withIsoByte += info.isoByte != 0;
        allowed += info.allowed;
        withPartner += info.casePartner != 0;
    }
    EXPECT_EQ(std::tuple(held, withIsoByte, allowed, withPartner), std::tuple(481, 192, 186, 395));

    const CharacterInfo& euro = getCharacterInfo(u'€');
    EXPECT_EQ(std::tie(euro.characterClass, euro.subClass, euro.isoByte, euro.allowed),
              std::tuple(CharacterClass::Symbol, CharacterClass::Currency, 0xA4, true));
}

TEST(Utf8, DecodesUpToThreeBytesAndStepsOverOthersOneByOne) {
    EXPECT_EQ(decodeCharacters("aä€"), u"aä€");
    // An overlong form is decoded, not refused. The `s` suffix keeps the null character in the
    // expected text.
    EXPECT_EQ(decodeCharacters("\xC0\x80"), u"\0"s);
    EXPECT_EQ(decodeCharacters("😀"), std::u16string(4, noCharacter));
    // 0xE4 announces three bytes, but x does not continue it, so only the one byte is replaced and
    // "xy" survives.
    EXPECT_EQ(decodeCharacters("\xE4xy\xE4"), u"\xFFFFxy\xFFFF");

    std::size_t position = 1;
    EXPECT_EQ(decodeCharacter(position, "a"), noCharacter);
    EXPECT_EQ(position, noPosition);

    EXPECT_EQ(characterCount("äb€"), 3U);
    EXPECT_EQ(characterCount("ä\xFF"), 3U) << "an invalid text counts its bytes";

    std::ostringstream stream;
    writeUtf8(stream, u'€');
    EXPECT_EQ(stream.str(), "€");
}

TEST(Utf8, TellsWhereATextIsInvalid) {
    // A valid text reports its last byte: "aä€" has 1 + 2 + 3 = 6 bytes, hence 5. An invalid one
    // reports the byte where reading fails, which for a cut-off sequence is its last byte and for
    // an emoji its first.
    const std::tuple<const char*, bool, std::size_t> cases[] = {
        {"", true, noPosition}, {"aä€", true, 5},        {"a\x80z", false, 1},
        {"\xC3xy", false, 1},   {"a\xE2\x82", false, 2}, {"a😀", false, 1},
    };
    for (const auto& [text, valid, position] : cases) {
        std::size_t errorPosition = 99;
        EXPECT_EQ(isValidUtf8(text, errorPosition), valid) << text;
        EXPECT_EQ(errorPosition, position) << text;
    }
}

TEST(Utf8, StepsBetweenCharactersAndNeverOutsideTheText) {
    constexpr std::string_view text = "aä€";
    for (const auto& [start, end] : {std::pair<std::size_t, std::size_t>{0, 1}, {1, 3}, {3, 6}}) {
        EXPECT_EQ(nextCharacterPosition(start, text), end);
        EXPECT_EQ(previousCharacterPosition(end, text), start);
    }
    // Counts as the end of the text, so the step back leads to the start of the last character.
    EXPECT_EQ(previousCharacterPosition(noPosition, text), 3U);
    EXPECT_EQ(nextCharacterPosition(6, text), noPosition);
    EXPECT_EQ(nextCharacterPosition(noPosition, text), noPosition);
    EXPECT_EQ(previousCharacterPosition(0, text), noPosition);
    EXPECT_EQ(previousCharacterPosition(7, text), noPosition);
    EXPECT_EQ(previousCharacterPosition(noPosition, ""), noPosition);
}

TEST(Utf8, AppendsUtf16) {
    std::string text = ">";
    // The code points lie on both sides of the limits between one, two, three and four bytes.
    // Four-byte characters are written here, although `decodeCharacters` does not read them.
    EXPECT_TRUE(appendUtf8(text, u"ab\u007F\u0080\u07FF\u0800\U00010000z\U0010FFFF"));
    EXPECT_EQ(text, ">ab\u007F\u0080\u07FF\u0800\U00010000z\U0010FFFF");

    text.clear();
    // Each lone surrogate becomes U+FFFD and the rest is still appended; only the return value
    // tells of it.
    EXPECT_FALSE(appendUtf8(text, u"\xDC00x\xD800y\xD800"));
    EXPECT_EQ(text, "\uFFFDx\uFFFDy\uFFFD");
}

TEST(Characters, FindsThePositionBehindOneThatIsNotAllowed) {
    EXPECT_EQ(findNotAllowedCharacter("Müller Œ €", false), noPosition);
    EXPECT_EQ(findNotAllowedCharacter("a\tb", false), 2U);
    EXPECT_EQ(findNotAllowedCharacter("a\t\r\nb", true), noPosition);
    // The © takes bytes 1 and 2, so the position behind it is 3. The emoji is stepped over by a
    // single byte, which gives 2.
    EXPECT_EQ(findNotAllowedCharacter("a©b", true), 3U);
    EXPECT_EQ(findNotAllowedCharacter("a😀", true), 2U);
}

TEST(Characters, AcceptsCombiningMarksOnlyOnTheirLettersAndNeverStrictly) {
    // Here the position is that of the offending character itself. A mark may be repeated on its
    // letter, D with U+0302 or J with U+030C, but strict checking refuses even those.
    const std::tuple<const char*, bool, std::size_t> cases[] = {
        {"D\u0302\u0302 J\u030C Ł", false, noPosition},
        {"Müller", true, noPosition},
        {"D\u0302", true, 1},
        {"äŁ", true, 2},
        {"\u0302", false, 0},
        {"K\u030C", false, 1},
        {"J\u0302", false, 1},
        {"a\xFF", false, 1},
    };
    for (const auto& [text, strict, position] : cases) {
        std::size_t errorPosition = 99;
        EXPECT_EQ(checkCharacterSet(text, strict, errorPosition), position == noPosition) << text;
        EXPECT_EQ(errorPosition, position) << text;
    }
}

TEST(Characters, ChangesCaseByTheTable) {
    // ß and ı have no partner and stay. ǰ has no single capital and becomes J with a combining
    // mark, which `toLower` joins again.
    EXPECT_EQ(toUpper("straße ÿ ı ǰ ỹ я"), "STRAßE Ÿ ı J\u030C Ỹ я");
    EXPECT_EQ(toLower("ÄẞİJ\u030C:\u030C"), "äßİǰ:\u030C");
    EXPECT_EQ(toUpper("a\xE4z"), "AÄZ");
    EXPECT_EQ(compareIgnoreCase("Ärger", "äRGER"), 0);
    EXPECT_LT(compareIgnoreCase("a", "B"), 0);
}

}  // namespace
}  // namespace kalvo::util
