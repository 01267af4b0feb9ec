/*
 * Formats, filters, escapes and scrambles text. The `keep` functions share `keepIf`, which filters
 * decoded characters; the percent and scramble pairs work byte by byte, whatever the encoding.
 * `scramble` first mixes the bytes and then spreads each over two, and `unscramble` undoes the two
 * steps in reverse order.
 */
#include "util/text/special_text.h"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "util/text/characters.h"
#include "util/text/conversions.h"

namespace kalvo::util {
namespace {

std::string keepIf(std::string_view text, bool (*isKept)(char16_t)) {
    std::u16string characters = decodeCharacters(text);
    std::erase_if(characters, [isKept](char16_t code) { return !isKept(code); });
    return encodeCharacters(characters);
}

bool isGermanLetterOrDigit(char16_t code) {
    return isAsciiLetterOrDigit(code) || std::u16string_view(u"äöüÄÖÜß").find(code) != noPosition;
}

char readHexByte(const std::string& digits) {
    char* end = nullptr;
    const long value = std::strtol(digits.c_str(), &end, 16);
    // `strtol` leaves `end` at the start when it reads no digit. One digit is enough: "4G" gives
    // 4.
    if (end == digits.c_str()) {
        throw std::invalid_argument("invalid stoi argument");
    }
    return static_cast<char>(value);
}

/// Swaps some bits between each byte and its mirror byte, and flips others. Doing it twice gives the text back.
std::string mixWithMirror(std::string_view text) {
    constexpr int ownBits = 0xA6;
    constexpr int flippedBits = 0x3D;
    const int lengthBits = static_cast<unsigned char>(text.size());
    std::string mixed(text.size(), '\0');
    std::transform(text.begin(), text.end(), text.rbegin(), mixed.begin(), [lengthBits](char own, char mirror) {
        // Both places of a mirror pair are XORed with the same value, which depends on the length
        // alone; a second pass therefore cancels it and brings the exchanged bits back. The single
        // byte 0x41 becomes 0x41 ^ 0x01 ^ 0x3D = 0x7D.
        return static_cast<char>(((own & ownBits) | (mirror & ~ownBits)) ^ lengthBits ^ flippedBits);
    });
    return mixed;
}

/// The low half of `bits`, with its complement as the high half; never a zero byte.
char spreadHalf(int bits) {
    return static_cast<char>((~bits & 0x0F) << 4 | (bits & 0x0F));
}

}  // namespace

std::string format(std::size_t maxLength, const char* formatText, ...) {
    if (formatText == nullptr) {
        return {};
    }
    std::va_list arguments;
    va_start(arguments, formatText);
    // This call just measures. It uses up the argument list, so `va_start` must run again before
    // the second call.
    const int length = std::vsnprintf(nullptr, 0, formatText, arguments);
    va_end(arguments);
    if (length <= 0) {
        return {};
    }
    std::string text(std::min(static_cast<std::size_t>(length), maxLength), '\0');
    va_start(arguments, formatText);
    // The size counts the terminating zero, which lands on the one that `std::string` keeps behind
    // its data.
    std::vsnprintf(text.data(), text.size() + 1, formatText, arguments);
    va_end(arguments);
    return text;
}

std::string keepDigits(std::string_view text) {
    return keepIf(text, isDigit);
}

std::string keepLettersAndDigits(std::string_view text) {
    return keepIf(text, isAsciiLetterOrDigit);
}

std::string keepGermanLettersAndDigits(std::string_view text) {
    return keepIf(text, isGermanLetterOrDigit);
}

std::string percentEncode(std::string_view text) {
    constexpr std::string_view reserved = "$&+,/:;=?@ #%";
    std::string encoded;
    for (const char byte : text) {
        const auto value = static_cast<unsigned char>(byte);
        // "%" itself is in `reserved`; left plain, it would be read as an escape by
        // `percentDecode`. A two-byte character such as "ä" becomes two escapes.
        if (value < 0x20 || value >= 0x80 || reserved.find(byte) != noPosition) {
            encoded.append("%").append(toHexString(value, true));
        } else {
            encoded += byte;
        }
    }
    return encoded;
}

std::string percentDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%') {
            // `substr` takes what is left near the end, so a closing "%4" reads one digit, while a
            // closing "%" reads none and throws.
            decoded += readHexByte(std::string(text.substr(i + 1, 2)));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

bool hasByteOrderMark(const char* text) {
    constexpr std::array<std::string_view, 9> marks{"\xEF\xBB\xBF", "\xFE\xFF", "\xFF\xFE", "\xF7\x64\x4C",    "+/v8",
                                                    "+/v9",         "+/v+",     "+/v/",     "\xDD\x73\x66\x73"};
    // A null pointer is read as the empty text, which begins with none of the marks.
    const std::string_view bytes = text ? text : "";
    return std::ranges::any_of(marks, [bytes](std::string_view mark) { return bytes.starts_with(mark); });
}

std::string scramble(std::string_view text) {
    std::string scrambled;
    for (const char byte : mixWithMirror(text)) {
        // The high half goes first: 0x7D becomes 0x87 and 0x2D.
        scrambled += {spreadHalf(byte >> 4), spreadHalf(byte)};
    }
    return scrambled;
}

std::string unscramble(std::string_view text) {
    if (text.size() % 2 != 0) {
        return {};
    }
    std::string mixed;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        // The low halves alone carry the data; the complements are dropped without a comparison.
        mixed += static_cast<char>((text[i] & 0x0F) << 4 | (text[i + 1] & 0x0F));
    }
    return mixWithMirror(mixed);
}

}  // namespace kalvo::util
