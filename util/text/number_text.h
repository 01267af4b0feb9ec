#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Numbers as the tax forms write them: an optional sign, digits and a decimal comma. Whitespace around the number
// and behind its sign is ignored unless a function says otherwise.

namespace kalvo::util {

/// The number without its sign.
std::string stripSign(std::string_view text);

/// The number without its sign; "0" when nothing is left.
std::string absoluteNumberText(std::string_view text);

/// `absoluteNumberText`, with the minus sign kept.
std::string signedNumberText(std::string_view text);

/// `absoluteNumberText`, filled with zeros up to `width` characters.
std::string zeroPad(std::string_view text, std::size_t width);

/// `zeroPad`, with the minus sign kept in front of the zeros.
std::string padNumber(std::string_view text, std::size_t width);

/// The number without a plus sign and beginning with a digit: "-,5" gives "-0,5". A blank text gives the empty one.
std::string decimalNumberText(std::string_view text);

/// The number without a plus sign and surplus leading zeros: "-007,50" gives "-7,50", the empty text "0".
std::string normalizeNumber(std::string_view text);

/// Whether every byte, whitespace included, is a digit; true for the empty text.
bool allDigits(std::string_view text);

/// Whether the text is an optional sign and at least one digit.
bool isInteger(std::string_view text);

/// Whether the text is not blank and holds, behind an optional sign, only digits and at most one comma.
bool isDecimal(std::string_view text);

/// Whether the text `isDecimal` and has exactly two digits behind its comma.
bool hasTwoDecimals(std::string_view text);

/// "-1234567,89" gives "-1.234.567,89". The text is neither trimmed nor checked.
std::string insertThousandsSeparators(std::string_view text);

/// The value with a fixed number of decimals behind a comma.
std::string formatDecimal(double value, int decimals);

/// The sum of all digits in the text.
std::uint32_t digitSum(std::string_view text);

}  // namespace kalvo::util
