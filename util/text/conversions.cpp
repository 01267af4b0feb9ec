/*
 * Converts between texts and numbers or flags with the locale-independent from_chars and to_chars,
 * swapping decimal comma and point on the way. Reading comes in two kinds: the strict readers want
 * the whole text to be a number and otherwise give nothing, while the lenient ones take what the
 * text begins with and clamp it to the type's limits. Flags go through one shared word list.
 */
#include "util/text/conversions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "util/text/characters.h"
#include "util/text/edit.h"
#include "util/text/number_text.h"

namespace kalvo::util {
namespace {

/// `std::from_chars` takes a minus sign only.
std::string_view withoutPlusSign(std::string_view text) {
    // "+-5" keeps its plus sign so that reading fails; without it the text would pass as -5.
    return text.starts_with('+') && !text.starts_with("+-") ? text.substr(1) : text;
}

template <typename T>
std::optional<T> readWhole(std::string_view text) {
    T value{};
    const char* const end = text.data() + text.size();
    const std::from_chars_result read = std::from_chars(text.data(), end, value);
    // Stopping before the end counts as failure, so "12a" gives nothing, as do an empty text and a
    // value out of range.
    return read.ec == std::errc{} && read.ptr == end ? std::optional(value) : std::nullopt;
}

template <typename T>
T readLeadingInteger(std::string_view text) {
    // For a text of blanks only the search gives npos, which min turns into the full length; the
    // text is then empty and the result 0.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    text = withoutPlusSign(text);
    T value = 0;
    // Other failures need no branch, because from_chars leaves the value at 0 when it finds no
    // digits. Trailing text is ignored: "12abc" gives 12.
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc::result_out_of_range) {
        return text.starts_with('-') ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    }
    return value;
}

std::optional<bool> readBool(std::string_view text) {
    // Case is ignored but blanks are not: " true" matches none of the words.
    const std::string word = toLower(text);
    if (word == "true" || word == "yes" || word == "ja" || word == "ok" || word == "1") {
        return true;
    }
    if (word == "false" || word == "no" || word == "nein" || word == "0") {
        return false;
    }
    return std::nullopt;
}

}  // namespace

std::string detail::decimalText(double value, int significantDigits) {
    // Large enough for 13 digits: with sign, comma and an exponent such as "e-308" that makes 20
    // characters.
    std::array<char, 32> buffer{};
    // The general format changes to an exponent when the digits do not reach the units: 123456
    // with 4 digits becomes "1,235e+05".
    const std::to_chars_result written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                                       std::chars_format::general, significantDigits);
    return replaceAll({buffer.data(), written.ptr}, ".", ",");
}

std::string detail::hexText(std::uint64_t value, std::size_t width, bool upperCase) {
    const std::string_view digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string text(width, '0');
    // Fills from the right, so leading places keep their zeros: 255 in width 4 gives "00FF".
    // Digits beyond the width are dropped.
    for (auto digit = text.rbegin(); digit != text.rend(); ++digit, value /= 16) {
        *digit = digits[value % 16];
    }
    return text;
}

template <ReadableNumber T>
std::optional<T> tryFromString(std::string_view text) {
    if constexpr (std::floating_point<T>) {
        // from_chars knows only the point as decimal sign. The temporary string lives until
        // readWhole has returned its number, so no view outlives it.
        return readWhole<T>(replaceAll(decimalNumberText(text), ",", "."));
    } else {
        return readWhole<T>(withoutPlusSign(text));
    }
}

// The template's body is visible only here, so callers elsewhere link against these instances. A
// type added to ReadableNumber needs its own line.
template std::optional<std::int32_t> tryFromString(std::string_view text);
template std::optional<std::uint32_t> tryFromString(std::string_view text);
template std::optional<std::int64_t> tryFromString(std::string_view text);
template std::optional<float> tryFromString(std::string_view text);
template std::optional<double> tryFromString(std::string_view text);

double toDouble(std::string_view text) {
    return isDecimal(text) ? fromStringOrDefault(text, 0.0) : 0.0;
}

float toFloat(std::string_view text) {
    constexpr float infinity = std::numeric_limits<float>::infinity();
    const double value = toDouble(text);
    // Converting a double beyond the float range is undefined in C++, so such values become
    // infinity before the cast: 1e39 is one of them.
    if (std::abs(value) > std::numeric_limits<float>::max()) {
        return value < 0 ? -infinity : infinity;
    }
    return static_cast<float>(value);
}

std::int64_t toInt64(std::string_view text) {
    return isDecimal(text) ? readLeadingInteger<std::int64_t>(signedNumberText(text)) : 0;
}

std::int32_t toInt(std::string_view text) {
    // Unlike toInt64 this does not ask isDecimal first, so text behind the number does no harm.
    return readLeadingInteger<std::int32_t>(text);
}

std::int32_t toLong(std::string_view text) {
    return toInt(text);
}

bool parseBool(std::string_view text) {
    if (const std::optional<bool> value = readBool(text)) {
        return *value;
    }
    throw boost::bad_lexical_cast(typeid(std::string), typeid(bool));
}

bool parseBoolOrDefault(std::string_view text, bool defaultValue) {
    return readBool(text).value_or(defaultValue);
}

bool isTrueText(std::string_view text) {
    // False covers both the words for no and texts that are no flag at all.
    return parseBoolOrDefault(text, false);
}

}  // namespace kalvo::util
