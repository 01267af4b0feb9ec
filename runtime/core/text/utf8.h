#pragma once

#include <cstddef>
#include <string_view>

/// UTF-8 texts as sequences of 16-bit code points. Four-byte sequences count as undecodable.
namespace durvanrules_39_0 {

inline constexpr char16_t noCodePoint = 0xFFFF;

/// Decodes the code point at `position` and moves past it. At the end of the text the answer is `noCodePoint` and
/// `position` becomes npos. At undecodable bytes it is `noCodePoint` too, and `position` stays: a loop must stop there.
char16_t utf8Naechstes(std::size_t& position, std::string_view text);

/// The number of code points, or the number of bytes when the text cannot be decoded.
std::size_t utf8Laenge(std::string_view text);

/// At most `count` code points from the one with index `start` on. Ends before the first undecodable byte.
std::string_view utf8Teilstring(std::string_view text, std::size_t start, std::size_t count);

}  // namespace durvanrules_39_0
