/*
 * Tests exact fractions and the wrapper that adds uncertainty to them. A fraction is parsed from
 * text or built from integers, and a result that does not fit turns invalid and stays so through
 * further arithmetic. The wrapper carries "may be larger", "may be smaller" and "undefined" from
 * operands to results, which the helper shown makes visible as suffixes.
 */
#include <gmock/gmock.h>

#include "runtime/core/values/zub_rational_number.h"

namespace durvanrules_39_0 {
namespace {

// The largest signed 64-bit integer, so one more step overflows.
constexpr RationalNumber largest("9223372036854775807");

TEST(RationalNumber, ParsesLeniently) {
    // A second comma is skipped, and a minus may follow the number. Trailing zeros must not use up
    // the denominator. The value ending in 0,8 is 2^63 / 10, whose numerator fits only once
    // reduced by 2.
    const std::pair<std::string, const char*> cases[] = {
        {"12,50", "25/2"},
        {"1,2,3", "123/100"},
        {"3-", "-3"},
        {" 12 ", "12"},
        {"abc", "0"},
        {"1," + std::string(500, '0'), "1"},
        {"922337203685477580,8", "4611686018427387904/5"},
        {"9223372036854775808", "Ungueltiger Wert"},
        {std::string(500, '9'), "Ungueltiger Wert"},
        {"0," + std::string(500, '0') + "1", "Ungueltiger Wert"},
    };
    for (const auto& [text, fraction] : cases) {
        EXPECT_EQ(RationalNumber(text).toFractionString(), fraction) << text;
    }
}

TEST(RationalNumber, ComputesExactly) {
    EXPECT_EQ(RationalNumber(1, 3) + RationalNumber(1, 6), RationalNumber(1, 2));
    EXPECT_EQ(RationalNumber("0,1") * 3 - RationalNumber("0.30"), 0);
    EXPECT_EQ(RationalNumber(-2).reciprocal().toFractionString(), "-1/2");
    EXPECT_EQ(RationalNumber(7, -2).toInteger(), -3);
    // Multiplying before cancelling would overflow here, and so would cross-multiplying in the
    // comparison below.
    EXPECT_EQ(largest / 2 * 2, largest);
    EXPECT_LT(largest / 3, largest / 2);

    RationalNumber sum;
    for (int i = 0; i < 100; ++i) {
        sum += RationalNumber(i % 2 == 0 ? "0,1" : "0,001");
    }
    EXPECT_EQ(sum, RationalNumber("5,05"));
}

TEST(RationalNumber, WhatDoesNotFitIsInvalidAndComparesWithNothing) {
    const RationalNumber invalid = RationalNumber(5) / 0;
    for (const RationalNumber& number :
         {invalid, largest + 1, largest * largest, -(-largest - 1), RationalNumber().reciprocal(), invalid + invalid,
          invalid * 0, RationalNumber(1) / invalid, RationalNumber(1, 3).runde(60, RoundingMode::Up)}) {
        EXPECT_TRUE(number.isInvalid());
        // Even != is false for an invalid number, so callers have to ask isInvalid.
        EXPECT_FALSE(number == 1 || number != 1 || number < 1 || number <= 1 || number > 1 || number >= 1);
    }
    EXPECT_EQ(invalid.toString(2, RoundingMode::Up), "Ungueltiger Wert");
    EXPECT_THROW(invalid.toInteger(), DivisionByZero);
}

TEST(RationalNumber, RoundsByMode) {
    // Up and Down go towards plus and minus infinity, not away from and towards zero: -2,345 gives
    // -2,34 and -2,35. A result of zero loses its minus sign.
    const struct {
        const char* value;
        int places;
        const char *half, *up, *down;
    } cases[] = {
        {"2,345", 2, "2,35", "2,35", "2,34"},   {"-2,345", 2, "-2,35", "-2,34", "-2,35"},
        {"2,341", 2, "2,34", "2,35", "2,34"},   {"-0,5", 0, "-1", "0", "-1"},
        {"0,49999", 0, "0", "1", "0"},          {"1234,5", 2, "1234,50", "1234,50", "1234,50"},
        {"-0,001", 2, "0,00", "0,00", "-0,01"},
    };
    for (const auto& row : cases) {
        const RationalNumber number(row.value);
        EXPECT_EQ(number.toString(row.places, RoundingMode::HalfAwayFromZero), row.half);
        EXPECT_EQ(number.toString(row.places, RoundingMode::Up), row.up);
        EXPECT_EQ(number.toString(row.places, RoundingMode::Down), row.down);
    }
    // Negative places are refused even for an invalid number, which otherwise prints its text.
    EXPECT_THAT([] { RationalNumber::invalid().toString(-1, RoundingMode::Up); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("RationalNumber::toString darf nicht")));
}

/// The value, then "+" when it may be larger, "-" when it may be smaller, and "?" when it is undefined.
std::string shown(const ZUBRationalNumber& number) {
    return number.value().toString(0, RoundingMode::Down) + (number.mayBeLarger() ? "+" : "") +
           (number.mayBeSmaller() ? "-" : "") + (number.isUndefined() ? "?" : "");
}

TEST(ZUBRationalNumber, CarriesUncertaintyThroughArithmetic) {
    // An empty unsigned input counts as 0 that may be larger; an empty signed one may go either
    // way.
    const ZUBRationalNumber empty(ZUBString::EMPTY, false);
    const ZUBRationalNumber emptySigned(ZUBString::EMPTY, true);
    const ZUBRationalNumber undefined(ZUBString::UNDEFINED, true);
    const ZUBRationalNumber hundred("100");
    const ZUBRationalNumber minusTwo("-2");
    const ZUBRationalNumber zero;

    // Subtracting or multiplying by a negative swaps the direction: 100 - empty may be smaller. A
    // divisor of -2 that may grow can pass zero, so the quotient is open both ways. The smaller of
    // empty and -2 is surely -2, as empty cannot fall below 0. When both values are 0, the order
    // of the arguments to larger decides which flags remain.
    const std::pair<ZUBRationalNumber, const char*> cases[] = {
        {empty + hundred, "100+"},
        {hundred - empty, "100-"},
        {hundred + emptySigned, "100+-"},
        {hundred + undefined, "100?"},
        {empty * minusTwo, "0-"},
        {empty * empty, "0+"},
        {empty * zero, "0"},
        {hundred / (empty + hundred), "1-"},
        {hundred / (empty + minusTwo), "-50+-"},
        {abs(empty + minusTwo), "2+-"},
        {larger(emptySigned, zero), "0+"},
        {larger(zero, emptySigned), "0+-"},
        {smaller(empty, minusTwo), "-2"},
        {aufrunden(ZUBRationalNumber("0,1") + empty, 0), "1+"},
        {undefined / zero, "Ungueltiger Wert"},
        {larger(ZUBRationalNumber::INVALID, empty), "Ungueltiger Wert"},
        {smaller(empty, ZUBRationalNumber::INVALID), "Ungueltiger Wert"},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(shown(row.first), row.second) << "case " << &row - cases;
    }
}

}  // namespace
}  // namespace durvanrules_39_0
