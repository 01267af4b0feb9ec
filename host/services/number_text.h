#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace kalvo::host {

/// The number that the whole text spells, or nothing. `options` are those of `std::from_chars`.
template <typename Number, typename... Options>
std::optional<Number> parseNumber(std::string_view text, Options... options) {
    Number number{};
    const char* const end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number, options...);
    return result.ec == std::errc{} && result.ptr == end ? std::optional(number) : std::nullopt;
}

}  // namespace kalvo::host
