#pragma once

#include <string>
#include <string_view>

namespace kalvo::host::engine {

/// UTF-8 text in the encoding of the PDF's fonts, one byte for each character. Every line break becomes "\n", a tab a
/// blank, and whatever else the fonts cannot show "?".
std::string toWinAnsi(std::string_view utf8);

inline constexpr char winAnsiEllipsis = '\x85';

}  // namespace kalvo::host::engine
