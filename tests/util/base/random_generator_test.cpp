/*
 * Checks the random texts and numbers through properties that hold for any seed, or that fail by
 * chance with negligible probability.
 */
#include "util/random_generator.h"

#include <gtest/gtest.h>

namespace kalvo::util {
namespace {

// 34 characters: the digit 0 and the letter O are left out.
const std::string alphabet = "123456789ABCDEFGHIJKLMNPQRSTUVWXYZ";

TEST(RandomGenerator, DrawsFromTheWholeAlphabetAndNothingElse) {
    const std::string text = RandomGenerator().randomString(5000);
    EXPECT_EQ(text.size(), 5000U);
    EXPECT_EQ(std::set(text.begin(), text.end()), std::set(alphabet.begin(), alphabet.end()));
}

TEST(RandomGenerator, AvoidsForbiddenTextsAndGivesUpWhenNoneIsLeft) {
    std::set<std::string> forbidden;
    // Forbids each character but "1". Forbidden texts count anywhere inside the result, so "111"
    // is the only one left.
    for (const char character : alphabet.substr(1)) {
        forbidden.emplace(1, character);
    }
    RandomGenerator generator;
    EXPECT_EQ(generator.randomString(3, forbidden), "111");
    forbidden.insert("1");
    EXPECT_THROW(generator.randomString(1, forbidden), std::runtime_error);
}

TEST(RandomGenerator, LeavesOutTheUpperBound) {
    RandomGenerator generator;
    std::set<std::int32_t> drawn;
    // With two equally likely values, 200 draws miss one of them with a chance of about 2 to the
    // power of -199.
    for (int i = 0; i < 200; ++i) {
        drawn.insert(generator.nextInt(-1, 1));
    }
    EXPECT_EQ(drawn, (std::set{-1, 0}));
    EXPECT_THROW(generator.nextInt(5, 5), std::range_error);
}

}  // namespace
}  // namespace kalvo::util
