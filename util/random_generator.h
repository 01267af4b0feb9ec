#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <set>
#include <string>

namespace kalvo::util {

/// Mixes the local time, the process id and the processor time used so far.
std::uint32_t makeSeed();

/// Random numbers and texts, not fit for secrets. A generator serves one thread.
class RandomGenerator {
public:
    RandomGenerator() : engine_(makeSeed()) {}

    /// A text of the digits 1 to 9 and the capitals without "O" that holds none of the `forbidden` texts.
    /// Throws `std::runtime_error` when a million candidates were rejected.
    std::string randomString(std::size_t length, const std::set<std::string>& forbidden = {});

    /// A number from `min` to `max - 1`. Throws `std::range_error` when there is none.
    std::int32_t nextInt(std::int32_t min, std::int32_t max);

    /// Any number that is not negative.
    std::int32_t nextInt();

private:
    std::mt19937 engine_;
};

}  // namespace kalvo::util
