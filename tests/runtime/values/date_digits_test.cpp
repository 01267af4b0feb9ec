/*
 * Checks digit strings against date patterns, with one table row for each rule and no state
 * between rows.
 */
#include "runtime/core/values/date_digits.h"

#include <tuple>

#include <gtest/gtest.h>

namespace durvanrules_39_0 {
namespace {

TEST(DateDigits, ValidatesDigitsByTheirPlaces) {
    // Two-digit year 00 counts as 2000, a leap year, while 1900 written in full is none.
    // Separators are not compared, so "x" passes for "-".
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"290216", "ddMMyy", true},
        {"290200", "ddMMyy", true},
        {"290217", "ddMMyy", false},
        {"2902166", "ddMMyy", false},
        {"2902x6", "ddMMyy", false},
        {"19000229", "yyyyMMdd", false},
        {"2000x02x29", "yyyy-MM-dd", true},
        {"13", "MM", false},
        {"2017", "yyyy", true},
        {"0117", "ddyy", false},
        {"12", "HH", false},
    };
    for (const auto& [text, muster, valid] : cases) {
        EXPECT_EQ(isValidDate(text, muster), valid) << text << " " << muster;
    }
}

}  // namespace
}  // namespace durvanrules_39_0
