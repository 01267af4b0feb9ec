/*
 * Supplies a seed and, through RandomGenerator, numbers and texts drawn from one Mersenne Twister.
 * Each draw advances that engine, so the results depend on the order of the calls.
 */
#include "util/random_generator.h"

#include <array>
#include <ctime>
#include <stdexcept>
#include <string_view>

#include <boost/endian/conversion.hpp>

#include "util/md5.h"
#include "util/operating_system.h"
#include "util/text/edit.h"
#include "util/time/kalvo_date.h"

namespace kalvo::util {
namespace {

/// Without "0" and "O", which are easily confused.
constexpr std::string_view alphabet = "123456789ABCDEFGHIJKLMNPQRSTUVWXYZ";
// Ends the search when the forbidden texts leave no solution, for instance when they name each
// character of the alphabet.
constexpr int maxCandidates = 1'000'000;

}  // namespace

std::uint32_t makeSeed() {
    // Eight bytes of time, four of process id and four of processor time. Processes that start in
    // the same millisecond still differ in their id. The fixed byte order makes the layout the
    // same on each platform.
    std::array<unsigned char, 16> ingredients{};
    boost::endian::store_little_s64(&ingredients[0], KalvoDate().toMilliseconds());
    boost::endian::store_little_u32(&ingredients[8], processId());
    boost::endian::store_little_u32(&ingredients[12], static_cast<std::uint32_t>(std::clock()));
    digest::MD5 md5;
    md5.add(ingredients.data(), 0, ingredients.size());
    // The first four bytes of the digest become the seed.
    return boost::endian::load_little_u32(md5.digest());
}

std::string RandomGenerator::randomString(std::size_t length, const std::set<std::string>& forbidden) {
    std::uniform_int_distribution<std::size_t> position(0, alphabet.size() - 1);
    std::string text;
    for (int candidate = 0; candidate < maxCandidates; ++candidate) {
        // Tops up what the previous round left over instead of starting afresh.
        while (text.size() < length) {
            text += alphabet[position(engine_)];
        }
        for (const std::string& part : forbidden) {
            text = removeAll(text, part);
        }
        // Full length means that this round removed nothing, so no forbidden text is left. With
        // "AB" and "CD" forbidden, "ACDB" loses "CD" and becomes "AB"; being too short, it is
        // refilled and checked again.
        if (text.size() == length) {
            return text;
        }
    }
    throw std::runtime_error("Konnte keinen Zufallstext ohne die verbotenen Texte erzeugen");
}

std::int32_t RandomGenerator::nextInt(std::int32_t min, std::int32_t max) {
    if (min >= max) {
        throw std::range_error("Zufallszahl im ungueltigen Intervall angefordert: min ist nicht kleiner max");
    }
    // The distribution includes both ends, hence max - 1. The check above keeps this from
    // overflowing, as max is then greater than the smallest integer.
    return std::uniform_int_distribution<std::int32_t>(min, max - 1)(engine_);
}

std::int32_t RandomGenerator::nextInt() {
    return std::uniform_int_distribution<std::int32_t>()(engine_);
}

}  // namespace kalvo::util
