#pragma once

#include <string>
#include <string_view>

// Trimming removes whole characters of a set from the ends of a text and keeps every other byte.

namespace kalvo::util {

inline constexpr std::string_view whitespace = " \t\r\n";

/// Whether `byte` is one of `whitespace`.
constexpr bool isWhitespace(char byte) {
    return byte == ' ' || byte == '\t' || byte == '\r' || byte == '\n';
}

/// The part of `text` between its leading and trailing whitespace. Copies nothing, so `text` must outlive the result.
constexpr std::string_view trimView(std::string_view text) {
    while (!text.empty() && isWhitespace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isWhitespace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

/// A copy without the given characters at both ends, or at one.
std::string trim(std::string_view text, std::string_view characters = whitespace);
std::string trimLeft(std::string_view text, std::string_view characters = whitespace);
std::string trimRight(std::string_view text, std::string_view characters = whitespace);

/// The same, changing and returning `text`.
std::string& trimInPlace(std::string& text, std::string_view characters = whitespace);
std::string& trimLeftInPlace(std::string& text, std::string_view characters = whitespace);
std::string& trimRightInPlace(std::string& text, std::string_view characters = whitespace);

}  // namespace kalvo::util
