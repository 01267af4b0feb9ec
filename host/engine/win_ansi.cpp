/*
 * Converts UTF-8 to the single-byte encoding of the PDF fonts, decoding one character at a time
 * and encoding each on its own.
 */
#include "host/engine/win_ansi.h"

#include <boost/locale/utf.hpp>

namespace kalvo::host::engine {
namespace {

// The characters of the codes 0x80 to 0x9F, where WinAnsi differs from Unicode; "?" marks the unused codes.
constexpr std::u32string_view upperRow = U"€?‚ƒ„…†‡ˆ‰Š‹Œ?Ž??‘’“”•–—˜™š›œ?žŸ";
// The position in the table is the code minus 0x80, so an added or lost character would shift all
// that follow.
static_assert(upperRow.size() == 32);

char encode(char32_t character) {
    if (character == U'\n' || character == U'\r') {
        return '\n';
    }
    if (character == U'\t' || character == U'\u00A0') {
        return ' ';
    }
    if ((character >= 0x20 && character < 0x7F) || (character > 0xA0 && character <= 0xFF)) {
        return static_cast<char>(character);
    }
    const auto position = upperRow.find(character);
    // The ellipsis stands at position 5 and so becomes 0x85.
    return position == std::u32string_view::npos ? '?' : static_cast<char>(0x80 + position);
}

}  // namespace

std::string toWinAnsi(std::string_view utf8) {
    std::string result;
    result.reserve(utf8.size());
    char32_t previous = 0;
    for (auto position = utf8.begin(); position != utf8.end();) {
        const char32_t character = boost::locale::utf::utf_traits<char>::decode(position, utf8.end());
        // Skips the "\n" of a "\r\n" pair, whose "\r" has already produced the line break.
        if (previous != U'\r' || character != U'\n') {
            result += encode(character);
        }
        previous = character;
    }
    return result;
}

}  // namespace kalvo::host::engine
