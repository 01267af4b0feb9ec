#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <boost/lexical_cast/bad_lexical_cast.hpp>

// Conversions between values and texts. None depends on the process's locale; fractions have a decimal comma.

namespace kalvo::util {

namespace detail {
std::string decimalText(double value, int significantDigits);
std::string hexText(std::uint64_t value, std::size_t width, bool upperCase);
}  // namespace detail

/// Integers in decimal, flags as "true" or "false", a float with up to 4 and a double with up to 13 significant
/// digits, pointers in hexadecimal.
template <typename T>
requires std::is_arithmetic_v<T> || std::same_as<T, const void*> std::string toString(T value) {
    if constexpr (std::same_as<T, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::integral<T>) {
        return std::to_string(value);
    } else if constexpr (std::floating_point<T>) {
        return detail::decimalText(value, std::same_as<T, float> ? 4 : 13);
    } else {
        return detail::hexText(reinterpret_cast<std::uintptr_t>(value), 2 * sizeof value, true);
    }
}

/// Two hexadecimal digits for each byte of the type.
template <std::unsigned_integral T>
std::string toHexString(T value, bool upperCase) {
    return detail::hexText(value, 2 * sizeof value, upperCase);
}

/// The types that texts can be read as.
template <typename T>
concept ReadableNumber = std::same_as<T, std::int32_t> || std::same_as<T, std::uint32_t> ||
    std::same_as<T, std::int64_t> || std::same_as<T, float> || std::same_as<T, double>;

/// Reads the whole text as a number within the range of T, or gives nothing. An integer is an optional sign and
/// digits, without blanks. A fraction may be surrounded by whitespace and have a comma or a point and an exponent.
template <ReadableNumber T>
std::optional<T> tryFromString(std::string_view text);

/// The same, throwing `boost::bad_lexical_cast` for a text that does not convert.
template <ReadableNumber T>
T fromString(std::string_view text) {
    if (const std::optional<T> value = tryFromString<T>(text)) {
        return *value;
    }
    throw boost::bad_lexical_cast(typeid(std::string), typeid(T));
}

/// The same, with a fallback for a text that does not convert.
template <ReadableNumber T>
T fromStringOrDefault(std::string_view text, T defaultValue) {
    return tryFromString<T>(text).value_or(defaultValue);
}

/// The value of a text that `isDecimal`, else 0. A value too large for a float gives infinity.
double toDouble(std::string_view text);
float toFloat(std::string_view text);

/// The whole part of a text that `isDecimal`, else 0. A value out of range gives the nearest limit.
std::int64_t toInt64(std::string_view text);

/// The number that the text begins with, read like `atoi`, else 0. A value out of range gives the nearest limit.
std::int32_t toInt(std::string_view text);
std::int32_t toLong(std::string_view text);

/// True for "true", "yes", "ja", "ok" and "1", false for "false", "no", "nein" and "0", in either case.
/// Throws `boost::bad_lexical_cast` for any other text.
bool parseBool(std::string_view text);
bool parseBoolOrDefault(std::string_view text, bool defaultValue);

/// Whether `parseBool` would give true.
bool isTrueText(std::string_view text);

}  // namespace kalvo::util
