/*
 * Provides small, independent helpers for testing, trimming, splitting, replacing and parsing
 * text. They work byte by byte and know nothing of UTF-8, so a character of several bytes is not
 * treated as a unit.
 */
#include "runtime/core/text/strings.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include <boost/algorithm/string/join.hpp>

namespace durvanrules_39_0 {

bool isAllDigits(std::string_view text) {
    return std::ranges::all_of(text, isDigit);
}

bool isBlank(std::string_view text) {
    // Each kind is trimmed once and in this order, so "\t \t" is not blank: the blank between the
    // tabs is laid bare only after the turn of the blanks.
    for (const std::string_view kind : {" ", "\t", "\n", "\r"}) {
        text = trim(text, kind);
    }
    return text.empty();
}

bool isNullOrEmpty(std::string_view text) {
    return text.empty() || text == "null";
}

bool startsWithBlank(std::string_view text) {
    return text.starts_with(' ') || text.starts_with('\t');
}

std::string_view trim(std::string_view text, std::string_view characters) {
    const auto first = text.find_first_not_of(characters);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(characters) - first + 1);
}

std::string_view withoutFirstAndLast(std::string_view text) {
    // The size check keeps size() - 2 from wrapping around; a single byte counts as both first and
    // last.
    return text.size() < 2 ? std::string_view{} : text.substr(1, text.size() - 2);
}

std::string_view withoutLast(std::string_view text) {
    return text.empty() ? text : text.substr(0, text.size() - 1);
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        parts.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator is added even when empty, so the result has at least one
    // part: "a/" gives "a" and "".
    parts.emplace_back(text);
    return parts;
}

std::string join(const std::vector<std::string>& list, std::string_view separator) {
    return boost::algorithm::join(list, separator);
}

std::string replaceChar(std::string text, char from, char to) {
    std::ranges::replace(text, from, to);
    return text;
}

std::string replaceChars(std::string_view text, std::string_view characters, std::string_view replacement) {
    std::string result;
    for (const char c : text) {
        if (characters.find(c) == std::string_view::npos) {
            result += c;
        } else {
            // Each matching byte gets its own replacement; a run of three is not merged into one.
            result += replacement;
        }
    }
    return result;
}

std::string replaceAll(std::string_view text, std::string_view what, std::string_view with) {
    std::string result;
    // The search goes on behind each match, so inserted text is never searched again. Without the
    // test for an empty `what` the loop would not end, since find would keep matching at 0.
    for (auto at = text.find(what); !what.empty() && at != std::string_view::npos; at = text.find(what)) {
        result.append(text.substr(0, at)).append(with);
        text.remove_prefix(at + what.size());
    }
    return result.append(text);
}

std::int32_t toLong(std::string_view text) {
    using Limits = std::numeric_limits<std::int32_t>;

    text = trim(text, " \t\n\v\f\r");
    // from_chars takes a minus but no plus, so the plus is removed here. "+-5" keeps it and gives
    // 0 instead of -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    std::int32_t value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc::result_out_of_range) {
        return text.starts_with('-') ? Limits::min() : Limits::max();
    }
    return value;
}

}  // namespace durvanrules_39_0
