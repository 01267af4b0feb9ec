/*
 * Checks how `Version` reads numbers out of free text and how `compare` orders the results.
 */
#include "util/version.h"

#include <tuple>

#include <gtest/gtest.h>

namespace kalvo::util {
namespace {

TEST(Version, ReadsRunsOfDigits) {
    // Missing numbers are written as 0 and a fifth is dropped. 32768 is over the limit of 32767
    // and ends the reading, so the 2 and 3 behind it are lost too.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"33, 3, 6, 0", "33, 3, 6, 0", true},
        {"1.2.3.32767.5", "1, 2, 3, 32767", true},
        {"v2-r3", "2, 3, 0, 0", false},
        {"1.32768.2.3", "1, 0, 0, 0", false},
        {"", "", false},
    };
    for (const auto& [text, written, valid] : cases) {
        EXPECT_EQ(Version(text).toString(), written);
        EXPECT_EQ(Version(text).isValid(), valid) << text;
    }
}

TEST(Version, OrdersByTheFirstFourNumbers) {
    EXPECT_EQ(compare(*getFileVersion(), *getProductVersion()), 1);
    EXPECT_EQ(compare(Version(1, 2, 3, 4), Version("1.2.3.4.9")), 0);
    EXPECT_EQ(compare(Version(0, 0, 0, -1), Version()), -1);
}

}  // namespace
}  // namespace kalvo::util
