#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "util/text/edit.h"
#include "util/text/number_text.h"

// What the texts of dates and of times have in common.

namespace kalvo::util {

/// A code of a format pattern, and the operation that gives its text.
template <typename Value>
struct FormatCode {
    std::string_view code;
    std::string (Value::*text)() const;
};

/// The pattern with each code in turn replaced by its text for `value`.
template <typename Value, std::size_t count>
std::string replaceCodes(std::string_view pattern, const std::array<FormatCode<Value>, count>& codes,
                         const Value& value) {
    std::string text(pattern);
    for (const FormatCode<Value>& entry : codes) {
        text = replaceAll(text, entry.code, (value.*entry.text)());
    }
    return text;
}

/// The number with at least `width` digits.
inline std::string paddedText(std::int32_t number, std::size_t width) {
    return padNumber(std::to_string(number), width);
}

}  // namespace kalvo::util
