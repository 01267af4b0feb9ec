#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "util/text/utf8.h"

namespace kalvo::util {

/// The two combining marks that the library knows.
inline constexpr char16_t combiningCircumflex = 0x0302;
inline constexpr char16_t combiningCaron = 0x030C;

constexpr bool isDigit(char16_t code) {
    return code >= u'0' && code <= u'9';
}

constexpr bool isAsciiLetter(char16_t code) {
    return (code >= u'A' && code <= u'Z') || (code >= u'a' && code <= u'z');
}

constexpr bool isAsciiLetterOrDigit(char16_t code) {
    return isAsciiLetter(code) || isDigit(code);
}

/// The position just *behind* the first character that a declaration may not hold; `noPosition` when there is none.
std::size_t findNotAllowedCharacter(std::string_view text, bool allowTabAndLineEnds);

/// Strict: whether a declaration may hold every character. Otherwise: whether the table holds every character, a
/// circumflex on D, L, M or N of either case and a caron on J being accepted too.
bool checkCharacterSet(std::string_view text, bool strict);

/// The same; `errorPosition` becomes the start of the first offending character, or `noPosition`.
bool checkCharacterSet(std::string_view text, bool strict, std::size_t& errorPosition);

/// The text with its letters in one case, as far as the table has partners for them ("ß" stays).
/// A byte that does not decode is read as ISO-8859-1.
std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);

/// Compares the lower-case forms byte by byte: negative, 0 or positive.
int compareIgnoreCase(std::string_view a, std::string_view b);

}  // namespace kalvo::util
