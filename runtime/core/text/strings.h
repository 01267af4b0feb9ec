#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Helpers over byte strings. None of them fails on any input; a returned view points into the argument.
namespace durvanrules_39_0 {

constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

/// Whether the text holds nothing but the digits 0 to 9. True for the empty text.
bool isAllDigits(std::string_view text);

/// Whether nothing is left after trimming blanks, then tabs, then line feeds, then carriage returns, each kind once.
bool isBlank(std::string_view text);

/// Whether the text is empty or the word "null".
bool isNullOrEmpty(std::string_view text);

/// Whether the first byte is a blank or a tab.
bool startsWithBlank(std::string_view text);

std::string_view trim(std::string_view text, std::string_view characters);
std::string_view withoutFirstAndLast(std::string_view text);
std::string_view withoutLast(std::string_view text);

/// The parts between the separators, empty ones included: always one more than there are separators.
std::vector<std::string> split(std::string_view text, char separator);
std::string join(const std::vector<std::string>& list, std::string_view separator);

std::string replaceChar(std::string text, char from, char to);
/// Replaces every byte that is one of `characters` by `replacement`.
std::string replaceChars(std::string_view text, std::string_view characters, std::string_view replacement);
/// Replaces every occurrence of `what`, from left to right. An empty `what` occurs nowhere.
std::string replaceAll(std::string_view text, std::string_view what, std::string_view with);

/// The decimal integer at the start of the text, after white space and an optional sign; 0 when there is none.
/// A number beyond 32 bits gives the nearest one that fits.
std::int32_t toLong(std::string_view text);

}  // namespace durvanrules_39_0
