#pragma once

#include <compare>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kalvo::util {

/// A version of four numbers. Further numbers of a text are kept, but neither written nor compared.
class Version {
public:
    Version() = default;
    Version(std::int16_t major, std::int16_t minor, std::int16_t patch, std::int16_t build);

    /// Reads the runs of digits, whatever stands between them, and stops at one above 32767. Missing numbers are 0.
    explicit Version(std::string_view text);

    /// Whether the version was read from a text of at least four numbers.
    bool isValid() const { return valid_; }

    /// The numbers, at least four.
    const std::vector<std::int16_t>& getParts() const { return parts_; }

    std::int16_t setMajor(std::int16_t value) { return parts_[0] = value; }
    std::int16_t setMinor(std::int16_t value) { return parts_[1] = value; }
    std::int16_t setPatch(std::int16_t value) { return parts_[2] = value; }
    std::int16_t setBuild(std::int16_t value) { return parts_[3] = value; }

    /// "1, 2, 3, 4"; the empty text when all four numbers are 0.
    std::string toString() const;

    std::strong_ordering operator<=>(const Version& other) const;
    bool operator==(const Version& other) const { return std::is_eq(*this <=> other); }

private:
    bool valid_ = false;
    std::vector<std::int16_t> parts_{0, 0, 0, 0};
};

/// -1, 0 or 1 as `a` is older than, equal to or newer than `b`.
int compare(const Version& a, const Version& b);

std::ostream& operator<<(std::ostream& stream, const Version& version);

/// The versions of the library's file and of the product that it belongs to.
std::unique_ptr<Version> getFileVersion();
std::unique_ptr<Version> getProductVersion();

/// The version of the host interface that the library is built against.
std::string getApiVersion();

}  // namespace kalvo::util
