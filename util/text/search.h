#pragma once

#include <cstddef>
#include <string_view>

#include "util/text/utf8.h"

namespace kalvo::util {

/// The position of the first or last character, at or after `start`, that is one of `characters`.
/// Gives `noPosition` when there is none or the set is not valid UTF-8.
std::size_t findFirstOf(std::string_view text, std::string_view characters, std::size_t start = 0);
std::size_t findLastOf(std::string_view text, std::string_view characters, std::size_t start = 0);

/// Like `findFirstOf` for a character outside the set; 0 for an empty set.
std::size_t findFirstNotOf(std::string_view text, std::string_view characters, std::size_t start = 0);

/// Like `findLastOf` for a character outside the set; `noPosition` also when bytes on the way do not decode.
/// An empty set gives the position of the last character.
std::size_t findLastNotOf(std::string_view text, std::string_view characters, std::size_t start = 0);

constexpr bool startsWith(std::string_view text, std::string_view prefix) {
    return text.starts_with(prefix);
}

constexpr bool endsWith(std::string_view text, std::string_view suffix) {
    return text.ends_with(suffix);
}

constexpr bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != noPosition;
}

/// The position of the last occurrence of `part`, or `noPosition`.
constexpr std::size_t lastIndexOf(std::string_view text, std::string_view part) {
    return text.rfind(part);
}

/// The number of bytes equal to `byte`.
std::size_t count(std::string_view text, char byte);

/// The position of `part` within the first `n` characters, or `noPosition`.
std::size_t indexOfWithinLeft(std::string_view text, std::string_view part, std::size_t n);

/// Whether `part` is shorter than the text, and the last of its occurrences, taken from the left without overlap,
/// ends the text.
bool endsWithOccurrence(std::string_view text, std::string_view part);

}  // namespace kalvo::util
