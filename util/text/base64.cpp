/*
 * Decodes Base64 by turning each group of four characters into three bytes and cutting off at the
 * end what padding added. The pointer version wraps the string version, and both take their size
 * check from base64DecodedLength.
 */
#include "util/text/base64.h"

#include <algorithm>
#include <stdexcept>

namespace kalvo::util {
namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
// The index of "=" in the alphabet above. Its low six bits are zero, so padding adds no bits to
// the bytes.
constexpr unsigned paddingValue = 64;
// All low six bits are set, so a foreign character decodes like "/", whose value is 63.
constexpr unsigned foreignValue = 255;

unsigned valueOf(char character) {
    const std::size_t position = alphabet.find(character);
    return position == std::string_view::npos ? foreignValue : static_cast<unsigned>(position);
}

}  // namespace

std::string base64Decode(std::string_view text) {
    std::string characters(text);
    std::erase_if(characters, [](char character) { return character == '\r' || character == '\n'; });
    // Must come after the line ends are removed and before the loop: its check for a multiple of
    // four keeps the reads up to i + 3 within the text.
    std::size_t length = base64DecodedLength(characters.size());
    std::string bytes;
    bytes.reserve(length);
    for (std::size_t i = 0; i < characters.size(); i += 4) {
        const unsigned a = valueOf(characters[i]);
        const unsigned b = valueOf(characters[i + 1]);
        const unsigned c = valueOf(characters[i + 2]);
        const unsigned d = valueOf(characters[i + 3]);
        // "TWFu" has the values 19, 22, 5 and 46, which give 77, 97 and 110, or "Man". The casts
        // drop the bits above the eighth.
        bytes += {static_cast<char>(a << 2 | (b >> 4 & 0x03)), static_cast<char>(b << 4 | (c >> 2 & 0x0F)),
                  static_cast<char>(c << 6 | (d & 0x3F))};
        if (d == paddingValue) {
            // "TQ==" counts as three bytes less two, which leaves "M".
            length -= c == paddingValue ? 2 : 1;
        }
    }
    bytes.resize(length);
    return bytes;
}

int base64Decode(unsigned char* target, const unsigned char* source, std::size_t length) {
    if (target == nullptr || source == nullptr) {
        throw std::runtime_error("Invalid parameter");
    }
    const std::string bytes = base64Decode({reinterpret_cast<const char*>(source), length});
    // Reached only after decoding succeeded, so an exception leaves the target untouched.
    std::ranges::copy(bytes, target);
    return static_cast<int>(bytes.size());
}

std::size_t base64DecodedLength(std::size_t length) {
    if (length % 4 != 0) {
        throw std::runtime_error("Invalid source, size is not a multiple of 4");
    }
    return length / 4 * 3;
}

}  // namespace kalvo::util
