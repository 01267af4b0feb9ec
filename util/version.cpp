/*
 * Reads version numbers from text, compares them and writes them out again. Both constructors
 * leave at least four parts, and comparison and output rely on that when they index the first four
 * without a check. Further parts from a longer text are kept but play no role in either.
 */
#include "util/version.h"

#include <algorithm>
#include <charconv>
#include <ostream>

#include "util/text/characters.h"

namespace kalvo::util {
namespace {

constexpr std::size_t significantParts = 4;

std::vector<std::int16_t> readNumbers(std::string_view text) {
    std::vector<std::int16_t> numbers;
    const char* const end = text.data() + text.size();
    // Whatever is not a digit separates numbers, so "1.2" and "1, 2" read alike and a minus sign
    // is skipped. A number above 32,767 ends the reading; those before it stay.
    for (const char* next = std::find_if(text.data(), end, isDigit); next != end;) {
        std::int16_t number = 0;
        const std::from_chars_result read = std::from_chars(next, end, number);
        if (read.ec != std::errc{}) {
            break;
        }
        numbers.push_back(number);
        next = std::find_if(read.ptr, end, isDigit);
    }
    return numbers;
}

}  // namespace

Version::Version(std::int16_t major, std::int16_t minor, std::int16_t patch, std::int16_t build)
    : parts_{major, minor, patch, build} {}

Version::Version(std::string_view text) : parts_(readNumbers(text)) {
    // Validity must be judged before the padding with zeros, which would hide missing parts.
    valid_ = parts_.size() >= significantParts;
    if (!valid_) {
        parts_.resize(significantParts);
    }
}

std::string Version::toString() const {
    if (*this == Version()) {
        return {};
    }
    std::string text = std::to_string(parts_[0]);
    for (std::size_t i = 1; i < significantParts; ++i) {
        text.append(", ").append(std::to_string(parts_[i]));
    }
    return text;
}

std::strong_ordering Version::operator<=>(const Version& other) const {
    // The first differing part decides, compared as a number, so 2.10 ranks above 2.9.
    return std::lexicographical_compare_three_way(parts_.begin(), parts_.begin() + significantParts,
                                                  other.parts_.begin(), other.parts_.begin() + significantParts);
}

int compare(const Version& a, const Version& b) {
    if (a == b) {
        return 0;
    }
    return a < b ? -1 : 1;
}

std::ostream& operator<<(std::ostream& stream, const Version& version) {
    return stream << version.toString();
}

// Each call parses the text anew and hands the caller an object of its own.
std::unique_ptr<Version> getFileVersion() {
    return std::make_unique<Version>("2021, 2, 21, 1");
}

std::unique_ptr<Version> getProductVersion() {
    return std::make_unique<Version>("33, 3, 6, 0");
}

std::string getApiVersion() {
    return "33.0.0.0";
}

}  // namespace kalvo::util
