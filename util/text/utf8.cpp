/*
 * Converts between UTF-8 and 16-bit characters and steps through UTF-8 text. Decoding goes through
 * `decodeCharacter`, which knows sequences of one to three bytes and reports others as
 * `noCharacter`; writing goes through `appendCharacter`, which also writes four.
 * `encodeCharacters` treats its units one by one, while `appendUtf8` joins surrogate pairs. A
 * character beyond U+FFFF that `appendUtf8` wrote therefore does not decode here.
 */
#include "util/text/utf8.h"

#include <algorithm>
#include <ostream>

namespace kalvo::util {
namespace {

constexpr char32_t replacementCharacter = 0xFFFD;

bool isAscii(char byte) {
    return static_cast<unsigned char>(byte) < 0x80;
}

/// The length of the sequence that `byte` opens; 0 when it opens none of one to three bytes.
std::size_t sequenceLength(char byte) {
    const auto bits = static_cast<unsigned char>(byte);
    if (isAscii(byte)) {
        return 1;
    }
    if ((bits & 0xE0) == 0xC0) {
        return 2;
    }
    // Continuation bytes and the openers of four-byte sequences give 0.
    return (bits & 0xF0) == 0xE0 ? 3 : 0;
}

char continuationByte(char32_t bits) {
    return static_cast<char>(0x80 | (bits & 0x3F));
}

bool isHighSurrogate(char32_t unit) {
    return (unit & 0xFC00) == 0xD800;
}

bool isLowSurrogate(char32_t unit) {
    return (unit & 0xFC00) == 0xDC00;
}

/// Appends the ASCII characters that the text begins with, all at once, and returns their number.
std::size_t appendAsciiPrefix(std::string& target, std::u16string_view utf16) {
    const auto end = std::ranges::find_if(utf16, [](char16_t unit) { return unit >= 0x80; });
    const auto length = static_cast<std::size_t>(end - utf16.begin());
    const std::size_t start = target.size();
    target.resize(start + length);
    std::transform(utf16.begin(), end, target.data() + start, [](char16_t unit) { return static_cast<char>(unit); });
    return length;
}

}  // namespace

char16_t decodeCharacter(std::size_t& position, std::string_view text) {
    if (position >= text.size()) {
        // `noPosition` tells the end of the text apart from a broken byte, which also gives
        // `noCharacter`.
        position = noPosition;
        return noCharacter;
    }
    const char lead = text[position++];
    if (isAscii(lead)) {
        return static_cast<char16_t>(lead);
    }
    const std::size_t length = sequenceLength(lead);
    // `position` already stands behind the lead byte, so a failure here or below uses up one byte
    // and decoding resumes at the next.
    if (length == 0 || text.size() - position < length - 1) {
        return noCharacter;
    }
    unsigned code = lead & (length == 2 ? 0x1F : 0x0F);
    for (const char byte : text.substr(position, length - 1)) {
        if (!isContinuationByte(byte)) {
            return noCharacter;
        }
        // Adds six bits per byte: "€" is E2 82 AC, and `code` goes 0x2, 0x82, 0x20AC.
        code = code << 6 | (byte & 0x3F);
    }
    position += length - 1;
    return static_cast<char16_t>(code);
}

std::u16string decodeCharacters(std::string_view text) {
    std::u16string characters;
    characters.reserve(text.size());
    for (std::size_t position = 0; position < text.size();) {
        characters += decodeCharacter(position, text);
    }
    return characters;
}

std::size_t nextCharacterPosition(std::size_t position, std::string_view text) {
    if (position >= text.size()) {
        return noPosition;
    }
    // Goes by the lead byte alone, so a sequence cut off at the end gives a position beyond the
    // text. `std::max` makes a byte that opens nothing count as one.
    return position + std::max<std::size_t>(sequenceLength(text[position]), 1);
}

std::size_t previousCharacterPosition(std::size_t position, std::string_view text) {
    const std::size_t end = position == noPosition ? text.size() : position;
    if (end == 0 || end > text.size()) {
        return noPosition;
    }
    if (!isAscii(text[end - 1])) {
        // Looks for a lead byte whose length reaches exactly to `end`; without one the last byte
        // counts as a character by itself.
        for (const std::size_t length : {2U, 3U}) {
            if (end >= length && sequenceLength(text[end - length]) == length) {
                return end - length;
            }
        }
    }
    return end - 1;
}

bool isValidUtf8(std::string_view text) {
    std::size_t errorPosition = noPosition;
    return isValidUtf8(text, errorPosition);
}

bool isValidUtf8(std::string_view text, std::size_t& errorPosition) {
    errorPosition = noPosition;
    std::size_t missingBytes = 0;
    for (std::size_t position = 0; position < text.size(); ++position) {
        // Set before the checks, so a failure names the offending byte, and a text that ends
        // inside a sequence names its last byte.
        errorPosition = position;
        if (missingBytes == 0) {
            missingBytes = sequenceLength(text[position]);
            if (missingBytes == 0) {
                return false;
            }
        } else if (!isContinuationByte(text[position])) {
            return false;
        }
        --missingBytes;
    }
    return missingBytes == 0;
}

std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t position = 0; position < text.size(); ++count) {
        if (decodeCharacter(position, text) == noCharacter) {
            // One byte that does not decode makes the result the length in bytes, not a partial
            // count.
            return text.size();
        }
    }
    return count;
}

void appendCharacter(std::string& target, char32_t code) {
    if (code < 0x80) {
        target += static_cast<char>(code);
    } else if (code < 0x800) {
        target += {static_cast<char>(0xC0 | code >> 6), continuationByte(code)};
    } else if (code < 0x10000) {
        // 0x20AC gives 0xE0 | 0x2 = 0xE2, then 0x82 and 0xAC.
        target += {static_cast<char>(0xE0 | code >> 12), continuationByte(code >> 6), continuationByte(code)};
    } else {
        target += {static_cast<char>(0xF0 | code >> 18), continuationByte(code >> 12), continuationByte(code >> 6),
                   continuationByte(code)};
    }
}

std::string encodeCharacters(std::u16string_view characters) {
    std::string text;
    text.reserve(characters.size());
    for (const char16_t code : characters) {
        appendCharacter(text, code);
    }
    return text;
}

void writeUtf8(std::ostream& stream, char16_t code) {
    stream << encodeCharacters({&code, 1});
}

bool appendUtf8(std::string& target, std::u16string_view utf16) {
    bool wellFormed = true;
    for (std::size_t i = appendAsciiPrefix(target, utf16); i < utf16.size(); ++i) {
        char32_t code = utf16[i];
        if (isHighSurrogate(code) && i + 1 < utf16.size() && isLowSurrogate(utf16[i + 1])) {
            // `++i` uses up the low surrogate as well. D83D DE00 gives 0x10000 + (0x3D << 10 |
            // 0x200) = 0x1F600.
            code = 0x10000 + ((code & 0x3FF) << 10 | (utf16[++i] & 0x3FF));
        } else if (isHighSurrogate(code) || isLowSurrogate(code)) {
            code = replacementCharacter;
            // The conversion goes on with U+FFFD in place of the lone surrogate; the result merely
            // reports it.
            wellFormed = false;
        }
        appendCharacter(target, code);
    }
    return wellFormed;
}

std::string toUtf8(std::u16string_view utf16) {
    std::string text;
    // The report of lone surrogates is dropped here; call `appendUtf8` where it matters.
    appendUtf8(text, utf16);
    return text;
}

}  // namespace kalvo::util
