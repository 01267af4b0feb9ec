/*
 * Cuts a text into lines by taking one line at a time off its front until nothing is left or the
 * permitted number of lines is reached. Each pass measures how much fits, stores that part without
 * its trailing blanks, and drops the blanks and at most one line break that follow. If text is
 * left over at the end, the last line is shortened to make room for an ellipsis. Widths come from
 * the PDF document, one byte per character.
 */
#include "host/engine/line_breaker.h"

#include <algorithm>

#include "host/engine/win_ansi.h"

namespace kalvo::host::engine {
namespace {

constexpr std::string_view blanks = " \n";

// When the text holds nothing but these characters, the search answers npos. The minimum turns
// that into the text's size, since substr would throw for npos.
std::string_view skip(std::string_view text, std::string_view characters) {
    return text.substr(std::min(text.size(), text.find_first_not_of(characters)));
}

// For a blank text the search answers npos, and adding 1 wraps it to 0, which gives an empty text.
std::string_view withoutTrailingBlanks(std::string_view text) {
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

// A sign stays with its number, and the hyphen of "Anschaffungs-/Herstellungskosten" with its slash.
bool mayBreakBefore(std::string_view text, std::size_t position) {
    if (text[position] == ' ') {
        return true;
    }
    const bool behindJoiner = position > 1 && (text[position - 1] == '/' || text[position - 1] == '-');
    return behindJoiner && text[position - 2] != ' ' && text[position] != '/' && text[position] != ',';
}

// Never 0 unless the text starts with a line break, so that even the narrowest column makes progress.
std::size_t lengthOfFirstLine(std::string_view text, Millimetres width, Font font, const PdfDocument& document) {
    std::size_t lastBreak = 0;
    Millimetres used = 0;
    for (std::size_t position = 0; position < text.size(); ++position) {
        if (text[position] == '\n') {
            return position;
        }
        // The break is noted before the character is measured, so a blank that no longer fits can
        // still end the line: at a width of five equal characters, "abcde fg" gives "abcde".
        if (mayBreakBefore(text, position)) {
            lastBreak = position;
        }
        used += document.widthOf(text[position], font);
        if (used > width) {
            // With characters one unit wide and a width of 5, "ab cdefg" overflows at position 5
            // and is cut at the blank, position 2. "abcdefg" has no break and is cut at 5.
            return lastBreak > 0 ? lastBreak : std::max<std::size_t>(position, 1);
        }
    }
    return text.size();
}

void endWithEllipsis(std::string& line, Millimetres width, Font font, const PdfDocument& document) {
    const Millimetres room = width - document.widthOf(winAnsiEllipsis, font);
    while (!line.empty() && document.widthOf(line, font) > room) {
        line.pop_back();
    }
    line += winAnsiEllipsis;
}

}  // namespace

std::vector<std::string> breakIntoLines(std::string_view text, Millimetres width, Font font, std::size_t maxLines,
                                        const PdfDocument& document) {
    std::vector<std::string> lines;
    text = withoutTrailingBlanks(skip(text, blanks));
    while (!text.empty() && lines.size() < maxLines) {
        const std::size_t length = lengthOfFirstLine(text, width, font, document);
        lines.emplace_back(withoutTrailingBlanks(text.substr(0, length)));
        text = skip(text.substr(length), " ");
        // Only one line break is taken here. A second one makes the next length 0, so an empty
        // line between paragraphs is kept.
        if (text.starts_with('\n')) {
            text = skip(text.substr(1), " ");
        }
    }
    if (!text.empty() && !lines.empty()) {
        endWithEllipsis(lines.back(), width, font, document);
    }
    return lines;
}

}  // namespace kalvo::host::engine
