/*
 * Strips characters of a set from the ends of a text. `leftTrimmed` and `rightTrimmed` shorten a
 * view, one character per round, until `fittingLength` finds none that fits and returns 0; the
 * public functions copy that view or erase what it leaves out. The set is decoded to find its
 * characters, but the text is compared as bytes.
 */
#include "util/text/trim.h"

#include "util/text/utf8.h"

namespace kalvo::util {
namespace {

/// The length in bytes of the first character of the set that `fits`; 0 when none does.
template <typename Predicate>
std::size_t fittingLength(std::string_view characters, Predicate fits) {
    for (std::size_t position = 0; position < characters.size();) {
        const std::size_t start = position;
        // Set bytes that do not decode are passed over, so they trim nothing.
        if (decodeCharacter(position, characters) != noCharacter && fits(characters.substr(start, position - start))) {
            return position - start;
        }
    }
    return 0;
}

std::string_view leftTrimmed(std::string_view text, std::string_view characters) {
    // The capture by reference makes the predicate see `text` as it shrinks.
    const auto beginsText = [&text](std::string_view character) { return text.starts_with(character); };
    while (const std::size_t length = fittingLength(characters, beginsText)) {
        text.remove_prefix(length);
    }
    return text;
}

std::string_view rightTrimmed(std::string_view text, std::string_view characters) {
    const auto endsText = [&text](std::string_view character) { return text.ends_with(character); };
    while (const std::size_t length = fittingLength(characters, endsText)) {
        text.remove_suffix(length);
    }
    return text;
}

}  // namespace

std::string trim(std::string_view text, std::string_view characters) {
    // `leftTrimmed` gives a view, so the text is copied once.
    return trimRight(leftTrimmed(text, characters), characters);
}

std::string trimLeft(std::string_view text, std::string_view characters) {
    return std::string(leftTrimmed(text, characters));
}

std::string trimRight(std::string_view text, std::string_view characters) {
    return std::string(rightTrimmed(text, characters));
}

std::string& trimInPlace(std::string& text, std::string_view characters) {
    return trimRightInPlace(trimLeftInPlace(text, characters), characters);
}

std::string& trimLeftInPlace(std::string& text, std::string_view characters) {
    // The view points into `text`, so just its length is used, worked out before `erase` moves the
    // bytes.
    return text.erase(0, text.size() - leftTrimmed(text, characters).size());
}

std::string& trimRightInPlace(std::string& text, std::string_view characters) {
    return text.erase(rightTrimmed(text, characters).size());
}

}  // namespace kalvo::util
