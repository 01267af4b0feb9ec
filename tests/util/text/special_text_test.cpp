/*
 * Pins down the exact results of special-purpose text helpers and of a base64 decoder by calling
 * them with literal inputs and comparing whole strings or the exception type. The tests are
 * independent and share no state. Besides the plain results they fix the edges: cut output,
 * incomplete escapes, null pointers, odd lengths and characters outside the base64 alphabet.
 */
#include "util/text/special_text.h"

#include <array>

#include <gtest/gtest.h>

#include "util/text/base64.h"
#include "util/text/number_text.h"

namespace kalvo::util {
namespace {

TEST(SpecialText, FormatCutsWithoutPadding) {
    EXPECT_EQ(format(100, "%s-%03d", "a", 7), "a-007");
    EXPECT_EQ(format(3, "%s", "abcdef"), "abc");
}

TEST(SpecialText, Filters) {
    EXPECT_EQ(keepGermanLettersAndDigits("Straße 12-é!"), "Straße12");
    EXPECT_EQ(keepLettersAndDigits("Straße 12-b!"), "Strae12b");
    EXPECT_EQ(keepDigits("Straße 12-b!"), "12");
    EXPECT_EQ(digitSum("a1ä2c9"), 12U);
}

TEST(SpecialText, PercentEncoding) {
    EXPECT_EQ(percentEncode("a b/ä\n%~"), "a%20b%2F%C3%A4%0A%25~");
    // Decoding runs once: "%25" gives "%" and the "41" behind it stays text. A single digit at the
    // end is accepted, so "%4" is byte 4, while no digit at all throws.
    EXPECT_EQ(percentDecode("a%20b%2f%C3%A4%2541%4"), "a b/ä%41\x04");
    EXPECT_THROW(percentDecode("a%"), std::invalid_argument);
    EXPECT_THROW(percentDecode("%zz"), std::invalid_argument);
}

TEST(SpecialText, RecognisesByteOrderMarks) {
    EXPECT_TRUE(hasByteOrderMark("\xEF\xBB\xBF<"));
    EXPECT_TRUE(hasByteOrderMark("+/v9"));
    EXPECT_FALSE(hasByteOrderMark("\xEF\xBB"));
    EXPECT_FALSE(hasByteOrderMark(nullptr));
}

TEST(SpecialText, UnscrambleUndoesScrambleForEveryLengthAndByte) {
    // Sizes 0 to 255 append all 256 byte values, because 7 is odd and its multiples repeat only
    // after 256 steps.
    for (std::string text; text.size() < 300; text += static_cast<char>(text.size() * 7)) {
        const std::string scrambled = scramble(text);
        ASSERT_EQ(scrambled.size(), 2 * text.size());
        ASSERT_EQ(unscramble(scrambled), text);
    }
    EXPECT_EQ(unscramble("abc"), "");
}

TEST(Base64, DecodesTheVectorsOfRfc4648) {
    const std::array encoded{"", "Zg==", "Zm8=", "Zm9v", "Zm9vYg==", "Zm9vYmE=", "Zm9vYmFy"};
    for (std::size_t length = 0; length < encoded.size(); ++length) {
        EXPECT_EQ(base64Decode(encoded[length]), std::string("foobar", length));
    }
}

TEST(Base64, RefusesOnlyAnIncompleteGroup) {
    // Line breaks are skipped, but other foreign characters, even the space below, count as value
    // 63.
    EXPECT_EQ(base64Decode("+/\r\n+/"), "\xFB\xFF\xBF");
    EXPECT_EQ(base64Decode("!\xE4 ?"), "\xFF\xFF\xFF");
    EXPECT_EQ(base64Decode("Zg==Zm9v"), std::string("f\0\0f", 4));
    EXPECT_THROW(base64Decode("Zm9\n"), std::runtime_error);
}

TEST(Base64, DecodesIntoABuffer) {
    const std::array<unsigned char, 4> source{'Z', 'm', '8', '='};
    std::array<unsigned char, 3> target{};
    // The returned count leaves out the padding, hence 2 for "Zm8=".
    EXPECT_EQ(base64Decode(target.data(), source.data(), source.size()), 2);
    EXPECT_EQ(target, (std::array<unsigned char, 3>{'f', 'o', 0}));
    EXPECT_THROW(base64Decode(nullptr, source.data(), source.size()), std::runtime_error);
}

}  // namespace
}  // namespace kalvo::util
