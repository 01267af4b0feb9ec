#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kalvo::util {

/// The first or last `n` characters, or the text without them. A byte that does not decode counts as one character
/// and comes out as U+FFFF, except that `right` leaves a text of at most `n` characters as it is.
std::string left(std::string_view text, std::size_t n);
std::string right(std::string_view text, std::size_t n);
std::string dropLeft(std::string_view text, std::size_t n);
std::string dropRight(std::string_view text, std::size_t n);

/// Removes the first or last `n` characters from `text` and returns them.
std::string takeLeft(std::string& text, std::size_t n);
std::string takeRight(std::string& text, std::size_t n);

/// The text before, from or behind an occurrence of `part`; the whole text when it does not occur.
std::string beforeFirst(std::string_view text, std::string_view part);
std::string fromFirst(std::string_view text, std::string_view part);
std::string beforeLast(std::string_view text, std::string_view part);
std::string afterLast(std::string_view text, std::string_view part);

/// Returns `beforeFirst(text, delimiter)`, and removes that piece and the character behind it from `text`.
std::string takeBefore(std::string& text, std::string_view delimiter);

/// Returns the piece behind the last character that is one of `delimiters`, and removes both from `text`.
/// Without such a character it takes the whole text.
std::string takeAfterLast(std::string& text, std::string_view delimiters);

/// The pieces between the characters of `delimiters`, empty ones included; always at least one.
std::vector<std::string> split(std::string_view text, std::string_view delimiters);

/// Divides the text at the first `separator`; without one, all of it goes to `before`.
void splitAtFirst(std::string_view separator, std::string_view text, std::string& before, std::string& after);

}  // namespace kalvo::util
