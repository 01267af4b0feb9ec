/*
 * Checks the conversions between numbers and text, and the functions that work on a number as
 * text. The first group runs under a German global locale to show where the locale shows through:
 * fractions take its comma, but no output takes its grouping dots. The readers come in two kinds,
 * strict ones that throw and lenient ones that fall back to a value. The `NumberText` tests do
 * without the fixture, so their commas and dots come from the functions themselves.
 */
#include <limits>
#include <locale>
#include <tuple>

#include <gtest/gtest.h>

#include "util/text/conversions.h"
#include "util/text/number_text.h"

namespace kalvo::util {
namespace {

/// Runs its tests under a global locale that groups digits the German way.
class Conversions : public testing::Test {
    struct GermanNumbers : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        // The character with value 3, not the digit: groups of three.
        std::string do_grouping() const override { return "\3"; }
    };

    // The locale takes ownership of the facet. It is global to the process, so `TearDown` must put
    // the classic one back for the tests that follow.
    void SetUp() override { std::locale::global(std::locale(std::locale::classic(), new GermanNumbers)); }
    void TearDown() override { std::locale::global(std::locale::classic()); }
};

TEST_F(Conversions, WriteValues) {
    EXPECT_EQ(toString(-1234567), "-1234567");
    EXPECT_EQ(toString(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
    EXPECT_EQ(toString(true), "true");
    EXPECT_EQ(toString(1234567.891), "1234567,891");
    // A `double` is written with 13 significant digits, a `float` with four: 123456 becomes
    // 1,235e+05.
    EXPECT_EQ(toString(2.0 / 3), "0,6666666666667");
    EXPECT_EQ(toString(1e20), "1e+20");
    EXPECT_EQ(toString(123456.0F), "1,235e+05");
    // The width follows from the type, two digits a byte.
    EXPECT_EQ(toHexString(std::uint16_t{0x2A}, true), "002A");
    EXPECT_EQ(toHexString(std::uint8_t{0xE4}, false), "e4");
}

TEST_F(Conversions, ReadOnlyWellFormedIntegersInRange) {
    EXPECT_EQ(fromString<std::int32_t>("+017"), 17);
    EXPECT_EQ(fromString<std::int32_t>("-2147483648"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(fromString<std::uint32_t>("4294967295"), 4294967295U);
    EXPECT_EQ(fromString<std::int64_t>("2147483648"), 2147483648);
    // Spaces, exponents and grouping dots are refused, and so is 2147483648, one more than the
    // type holds. A leading zero as in "+017" does not mean octal.
    for (const char* text : {"", "+", " 17", "17 ", "1e3", "1.000", "+-1", "++1", "2147483648"}) {
        EXPECT_THROW(fromString<std::int32_t>(text), boost::bad_lexical_cast) << text;
    }
    // Refused instead of wrapping round to 4294967295.
    EXPECT_THROW(fromString<std::uint32_t>("-1"), std::bad_cast);
    EXPECT_EQ(fromStringOrDefault("x", 20), 20);
}

TEST_F(Conversions, ReadFractions) {
    // Comma and dot both serve as decimal point, so "1.500" is 1.5 even though the locale groups
    // with dots. Unlike for integers, spaces around the number are accepted.
    const std::pair<const char*, double> cases[] = {
        {" 1,5 ", 1.5}, {"-,5", -0.5}, {"+2", 2}, {"1.500", 1.5}, {"1,25e+02", 125},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(fromString<double>(text), value) << text;
    }
    for (const char* text : {"", "1,5e", "1,5,5", "inf", "1e999"}) {
        EXPECT_THROW(fromString<double>(text), boost::bad_lexical_cast) << text;
    }
}

TEST_F(Conversions, LenientReadersNeverThrow) {
    EXPECT_EQ(toDouble("- 1,25"), -1.25);
    // Only the comma counts here, unlike in `fromString`, and text that cannot be read yields 0.
    EXPECT_EQ(toDouble("1.5"), 0);
    EXPECT_EQ(toFloat("-" + std::string(50, '9')), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(toInt64(" -1234,99 "), -1234);
    // `toInt64` wants the whole text to be a number and cuts off decimals, while `toInt` takes the
    // digits up to the first other character.
    EXPECT_EQ(toInt64("12abc"), 0);
    EXPECT_EQ(toInt(" +12abc"), 12);
    // Too large a value is held at the 32-bit limit.
    EXPECT_EQ(toLong("2147483648"), std::numeric_limits<std::int32_t>::max());
}

TEST_F(Conversions, ReadYesAndNo) {
    EXPECT_TRUE(parseBool("JA"));
    EXPECT_FALSE(parseBool("Nein"));
    EXPECT_THROW(parseBool("vielleicht"), boost::bad_lexical_cast);
    EXPECT_TRUE(parseBoolOrDefault("vielleicht", true));
    EXPECT_TRUE(isTrueText("OK"));
    EXPECT_FALSE(isTrueText("vielleicht"));
}

TEST(NumberText, NormalizesAndPads) {
    // Normalising drops spaces, a plus sign and needless zeros. Padding keeps existing zeros and
    // fills up to three characters behind the sign, comma included: ",5" becomes "0,5", while
    // "00,5" already has four and stays.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"  -007,50 ", "-7,50", "-007,50"},
        {"0000", "0", "0000"},
        {"00,5", "0,5", "00,5"},
        {",5", ",5", "0,5"},
        {"+12", "12", "012"},
        {"-0", "-0", "-000"},
        {"", "0", "000"},
        {"- 10", "-10", "-010"},
    };
    for (const auto& [text, normalized, padded] : cases) {
        EXPECT_EQ(normalizeNumber(text), normalized);
        EXPECT_EQ(padNumber(text, 3), padded);
    }
}

TEST(NumberText, TellsIntegersAndDecimals) {
    // A sign or a comma alone passes as a decimal although it has no digit; a blank text does not.
    const std::tuple<const char*, bool, bool, bool> cases[] = {
        {" +42 ", true, true, false},   {"4,20 ", false, true, true}, {"4,2", false, true, false},
        {"-", false, true, false},      {",", false, true, false},    {" ", false, false, false},
        {"1,,50", false, false, false}, {"4 2", false, false, false}, {"1\xD0", false, false, false},
    };
    for (const auto& [text, integer, decimal, twoDecimals] : cases) {
        EXPECT_EQ(std::tuple(isInteger(text), isDecimal(text), hasTwoDecimals(text)),
                  std::tie(integer, decimal, twoDecimals))
            << text;
    }
}

TEST(NumberText, GroupsThousands) {
    // Only the digits before the comma are grouped, counted from the right, and the sign stays
    // outside. Text that does not start like a number comes back unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"-", "-"},
        {"-123", "-123"},
        {"1234", "1.234"},
        {"+123456", "+123.456"},
        {"-1234567,89", "-1.234.567,89"},
        {"1234,5678", "1.234,5678"},
        {",5678", ",5678"},
        {"ä12", "ä12"},
    };
    for (const auto& [text, grouped] : cases) {
        EXPECT_EQ(insertThousandsSeparators(text), grouped);
    }
}

TEST(NumberText, FormatsDecimalsOfAnyLength) {
    EXPECT_EQ(formatDecimal(-1234.567, 2), "-1234,57");
    const std::string longest = formatDecimal(std::numeric_limits<double>::lowest(), 500);
    EXPECT_EQ(longest.substr(0, 8), "-1797693");
    // The lowest `double` has 309 digits before the comma. With the sign they fill indexes 0 to
    // 309, so the comma stands at 310 and the whole text is 310 + 1 + 500 = 811 characters long.
    EXPECT_EQ(longest.substr(310), "," + std::string(500, '0'));
}

}  // namespace
}  // namespace kalvo::util
