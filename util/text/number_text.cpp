/*
 * Reshapes and checks numbers held as text with a decimal comma. `unsignedPart` and `minusSign`
 * split a text into number and sign, and the formatting functions put the two together again after
 * filling or stripping zeros. `formatDecimal` stands apart, as it starts from a `double`.
 */
#include "util/text/number_text.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "util/text/characters.h"
#include "util/text/edit.h"
#include "util/text/trim.h"

namespace kalvo::util {
namespace {

bool startsWithSign(std::string_view text) {
    return text.starts_with('-') || text.starts_with('+');
}

std::string_view unsignedPart(std::string_view text) {
    text = trimView(text);
    // Takes off one sign and the whitespace around it: " - 5 " gives "5", "--5" gives "-5". The
    // view points into the caller's text.
    return startsWithSign(text) ? trimView(text.substr(1)) : text;
}

/// "-" for a number with a minus sign, else the empty text.
std::string minusSign(std::string_view text) {
    return trimView(text).starts_with('-') ? "-" : "";
}

}  // namespace

std::string stripSign(std::string_view text) {
    return std::string(unsignedPart(text));
}

std::string absoluteNumberText(std::string_view text) {
    const std::string_view number = unsignedPart(text);
    return std::string(number.empty() ? "0" : number);
}

std::string signedNumberText(std::string_view text) {
    return minusSign(text) + absoluteNumberText(text);
}

std::string zeroPad(std::string_view text, std::size_t width) {
    return padLeft(absoluteNumberText(text), width, u'0');
}

std::string padNumber(std::string_view text, std::size_t width) {
    // The width does not count the minus sign: "-5" at width 3 gives "-005".
    return minusSign(text) + zeroPad(text, width);
}

std::string decimalNumberText(std::string_view text) {
    if (trimView(text).empty()) {
        return {};
    }
    const std::string_view number = unsignedPart(text);
    return minusSign(text).append(number.empty() || !isDigit(number.front()) ? "0" : "").append(number);
}

std::string normalizeNumber(std::string_view text) {
    const std::string number = absoluteNumberText(text);
    // For zeros alone the search gives `npos`, which `std::min` turns into the length. One zero is
    // then put back where no digit would stand in front: "000" goes from start 3 to 2 and gives
    // "0", "00,5" from 2 to 1 and gives "0,5".
    std::size_t start = std::min(number.find_first_not_of('0'), number.size());
    if (start > 0 && (start == number.size() || number[start] == ',')) {
        --start;
    }
    return minusSign(text).append(number, start);
}

bool allDigits(std::string_view text) {
    return std::ranges::all_of(text, isDigit);
}

bool isInteger(std::string_view text) {
    const std::string_view number = unsignedPart(text);
    return !number.empty() && allDigits(number);
}

bool isDecimal(std::string_view text) {
    const std::string_view number = unsignedPart(text);
    const std::size_t comma = number.find(',');
    // A second comma fails as a non-digit behind the first. Either side of the comma may be empty,
    // so "5," and ",5" pass.
    return !trimView(text).empty() && allDigits(number.substr(0, comma)) &&
           (comma == noPosition || allDigits(number.substr(comma + 1)));
}

bool hasTwoDecimals(std::string_view text) {
    text = trimView(text);
    // `isDecimal` has shown that the bytes behind the comma are digits, so its place third from
    // the end is enough.
    return isDecimal(text) && text.size() >= 3 && text[text.size() - 3] == ',';
}

std::string insertThousandsSeparators(std::string_view text) {
    const std::size_t start = startsWithSign(text) ? 1 : 0;
    const std::size_t end = std::min(text.rfind(','), text.size());
    std::string grouped(text.substr(0, start));
    for (std::size_t i = start; i < end; ++i) {
        // Counting from `end` puts a dot where a multiple of three bytes is left, except at the
        // front: in "1234567" before "2" and "5".
        if (i > start && (end - i) % 3 == 0 && !isContinuationByte(text[i])) {
            grouped += '.';
        }
        grouped += text[i];
    }
    grouped += text.substr(end);
    return grouped;
}

std::string formatDecimal(double value, int decimals) {
    constexpr int defaultDecimals = 6;  // What printf makes of a negative number of them.
    // Room for the longest fixed notation of a `double`: 309 digits, a sign and a point. With the
    // decimals added below, `std::to_chars` does not run out.
    constexpr std::size_t signDigitsAndPoint = std::numeric_limits<double>::max_exponent10 + 3;
    const int precision = decimals < 0 ? defaultDecimals : decimals;
    std::string buffer(signDigitsAndPoint + static_cast<std::size_t>(precision), '\0');
    const std::to_chars_result written =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, precision);
    return replaceAll({buffer.data(), written.ptr}, ".", ",");
}

std::uint32_t digitSum(std::string_view text) {
    std::uint32_t sum = 0;
    for (const char byte : text) {
        if (isDigit(byte)) {
            sum += static_cast<std::uint32_t>(byte - '0');
        }
    }
    return sum;
}

}  // namespace kalvo::util
