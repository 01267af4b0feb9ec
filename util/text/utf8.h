#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

#include "util/text/character_table.h"

// Texts are UTF-8 and positions count bytes. A character is a 16-bit code, so only sequences of one to three bytes
// decode; each byte of any other sequence reads as `noCharacter`.

namespace kalvo::util {

/// Stands for "no such position".
inline constexpr std::size_t noPosition = std::string_view::npos;

/// Whether `byte` continues a sequence.
constexpr bool isContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// Reads the character at `position` and moves behind it. Bytes that do not decode give `noCharacter` and a step of
/// one byte; the end of the text gives `noCharacter` and `noPosition`. Overlong forms are accepted.
char16_t decodeCharacter(std::size_t& position, std::string_view text);

/// All characters of `text`, with `noCharacter` for each byte that does not decode.
std::u16string decodeCharacters(std::string_view text);

/// The position behind the character at `position`, judged by its first byte; `noPosition` outside the text.
std::size_t nextCharacterPosition(std::size_t position, std::string_view text);

/// The position of the character that ends before `position`, where `noPosition` means the end of the text.
/// Gives `noPosition` at the start and outside the text.
std::size_t previousCharacterPosition(std::size_t position, std::string_view text);

/// Whether the text consists of complete sequences of one to three bytes.
bool isValidUtf8(std::string_view text);

/// The same; `errorPosition` becomes the position of the offending byte or, without one, of the last byte.
bool isValidUtf8(std::string_view text, std::size_t& errorPosition);

/// The number of characters, or the number of bytes when any of them does not decode.
std::size_t characterCount(std::string_view text);

/// Appends the one to four bytes of a code point, which must not lie above U+10FFFF.
void appendCharacter(std::string& target, char32_t code);

/// The bytes of each character in turn; the inverse of `decodeCharacters`.
std::string encodeCharacters(std::u16string_view characters);

/// Writes the bytes of a character.
void writeUtf8(std::ostream& stream, char16_t code);

/// Appends UTF-16 text, such as the XML parser's, as UTF-8; allocates only when `target` has to grow.
/// Half a surrogate pair becomes U+FFFD and makes the result false.
bool appendUtf8(std::string& target, std::u16string_view utf16);

/// What `appendUtf8` appends, as a text of its own.
std::string toUtf8(std::u16string_view utf16);

}  // namespace kalvo::util
