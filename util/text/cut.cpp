/*
 * Cuts pieces off UTF-8 text. Functions that take a count decode the text to 16-bit characters,
 * cut there and encode the result, while those that look for a part or delimiter slice at byte
 * positions. The `take` functions copy the piece out first and then shorten the caller's string.
 */
#include "util/text/cut.h"

#include <algorithm>
#include <utility>

#include "util/text/search.h"
#include "util/text/utf8.h"

namespace kalvo::util {

std::string left(std::string_view text, std::size_t n) {
    return encodeCharacters(decodeCharacters(text).substr(0, n));
}

std::string right(std::string_view text, std::size_t n) {
    const std::u16string characters = decodeCharacters(text);
    return characters.size() <= n ? std::string(text) : encodeCharacters(characters.substr(characters.size() - n));
}

std::string dropLeft(std::string_view text, std::size_t n) {
    return encodeCharacters(decodeCharacters(text).erase(0, n));
}

std::string dropRight(std::string_view text, std::size_t n) {
    std::u16string characters = decodeCharacters(text);
    // `std::min` stops the subtraction at zero: dropping 5 of 3 characters leaves the empty text.
    characters.resize(characters.size() - std::min(n, characters.size()));
    return encodeCharacters(characters);
}

std::string takeLeft(std::string& text, std::size_t n) {
    std::string taken = left(text, n);
    text = dropLeft(text, n);
    return taken;
}

std::string takeRight(std::string& text, std::size_t n) {
    std::string taken = right(text, n);
    text = dropRight(text, n);
    return taken;
}

std::string beforeFirst(std::string_view text, std::string_view part) {
    return std::string(text.substr(0, text.find(part)));
}

std::string fromFirst(std::string_view text, std::string_view part) {
    const std::size_t position = text.find(part);
    return std::string(position == noPosition ? text : text.substr(position));
}

std::string beforeLast(std::string_view text, std::string_view part) {
    return std::string(text.substr(0, text.rfind(part)));
}

std::string afterLast(std::string_view text, std::string_view part) {
    const std::size_t position = text.rfind(part);
    // An empty `part` is found at the end of the text, so without its own check the result would
    // be empty.
    return std::string(position == noPosition || part.empty() ? text : text.substr(position + part.size()));
}

std::string takeBefore(std::string& text, std::string_view delimiter) {
    std::string taken = beforeFirst(text, delimiter);
    // Without the delimiter the next position is `noPosition` and the whole string goes. One
    // character is removed however long the delimiter is: "a::b" cut at "::" leaves ":b".
    text.erase(0, nextCharacterPosition(taken.size(), text));
    return taken;
}

std::string takeAfterLast(std::string& text, std::string_view delimiters) {
    const std::size_t position = findLastOf(text, delimiters);
    if (position == noPosition) {
        return std::exchange(text, {});
    }
    std::string taken = text.substr(nextCharacterPosition(position, text));
    text.resize(position);
    return taken;
}

std::vector<std::string> split(std::string_view text, std::string_view delimiters) {
    std::vector<std::string> pieces;
    // Cutting the text behind each delimiter restarts the search at its front: "a,,b" gives "a",
    // "" and "b".
    for (std::size_t end = findFirstOf(text, delimiters); end != noPosition; end = findFirstOf(text, delimiters)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(nextCharacterPosition(end, text));
    }
    pieces.emplace_back(text);
    return pieces;
}

void splitAtFirst(std::string_view separator, std::string_view text, std::string& before, std::string& after) {
    // Both pieces are cut before either is stored, since the text may be one of the two results.
    std::string head = beforeFirst(text, separator);
    // Without a separator `head` is the whole text, and `std::min` keeps `substr` from throwing on
    // a start beyond the end.
    after = std::string(text.substr(std::min(head.size() + separator.size(), text.size())));
    before = std::move(head);
}

}  // namespace kalvo::util
