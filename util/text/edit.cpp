/*
 * Builds changed copies of UTF-8 text: parts replaced or removed, characters reversed, ends
 * padded, lists joined. Whole parts are matched as bytes, which needs no decoding; character sets,
 * reversal and padding widths go through the decoder in `utf8.h`. The caller's text is left as it
 * is.
 */
#include "util/text/edit.h"

#include <algorithm>

#include "util/text/characters.h"
#include "util/text/utf8.h"

namespace kalvo::util {
namespace {

bool isCombiningMark(char16_t code) {
    return code == combiningCircumflex || code == combiningCaron;
}

std::string padding(std::string_view text, std::size_t width, char16_t fill) {
    // A text already `width` characters or longer gets no padding; `std::min` keeps the unsigned
    // subtraction from wrapping.
    return encodeCharacters(std::u16string(width - std::min(width, characterCount(text)), fill));
}

}  // namespace

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty `from` would be found at position 0 forever, without the text getting shorter.
    if (from.empty()) {
        return std::string(text);
    }
    std::string replaced;
    replaced.reserve(text.size());
    for (std::size_t position = text.find(from); position != noPosition; position = text.find(from)) {
        replaced.append(text.substr(0, position)).append(to);
        text.remove_prefix(position + from.size());
    }
    replaced += text;
    return replaced;
}

std::string removeAll(std::string_view text, std::string_view part) {
    std::string kept;
    // `kept` works like a stack, so a removal can complete an earlier occurrence: taking "ab" out
    // of "aabb" goes "aab", "a", "ab" and ends empty.
    for (const char byte : text) {
        kept += byte;
        if (kept.ends_with(part)) {
            kept.resize(kept.size() - part.size());
        }
    }
    return kept;
}

std::string removeCharacter(std::string_view text, char16_t code) {
    return removeAll(text, encodeCharacters({&code, 1}));
}

std::string removeCharacters(std::string_view text, std::string_view characters) {
    const std::u16string set = decodeCharacters(characters);
    std::string kept;
    for (std::size_t position = 0; position < text.size();) {
        const std::size_t start = position;
        const char16_t code = decodeCharacter(position, text);
        // Bytes that do not decode stay, even if the set holds such bytes too, and are copied raw
        // rather than encoded again.
        if (code == noCharacter || set.find(code) == noPosition) {
            kept += text.substr(start, position - start);
        }
    }
    return kept;
}

std::string reverse(std::string_view text) {
    const std::u16string characters = decodeCharacters(text);
    std::u16string reversed;
    for (std::size_t end = characters.size(); end > 0;) {
        std::size_t start = end - 1;
        // Combining marks stand behind their letter, so the step back goes on until it meets the
        // letter or the front, and the group is copied in its own order.
        while (start > 0 && isCombiningMark(characters[start])) {
            --start;
        }
        reversed.append(characters, start, end - start);
        end = start;
    }
    return encodeCharacters(reversed);
}

std::string withPrefix(std::string_view text, std::string_view prefix) {
    return std::string(text.starts_with(prefix) ? "" : prefix).append(text);
}

std::string withSuffix(std::string_view text, std::string_view suffix) {
    return std::string(text).append(text.ends_with(suffix) ? "" : suffix);
}

std::string padLeft(std::string_view text, std::size_t width, char16_t fill) {
    return padding(text, width, fill).append(text);
}

std::string padRight(std::string_view text, std::size_t width, char16_t fill) {
    return std::string(text) + padding(text, width, fill);
}

std::string joinAlternatives(const std::vector<std::string>& elements) {
    if (elements.empty()) {
        return "{ leer! }";
    }
    std::string joined = elements.front();
    for (std::size_t i = 1; i < elements.size(); ++i) {
        // The last element gets " oder ": two elements give "a oder b", a single one stays alone.
        joined.append(i + 1 == elements.size() ? " oder " : ", ").append(elements[i]);
    }
    return joined;
}

std::string joinTerminated(const std::set<std::string>& elements, std::string_view separator) {
    std::string joined;
    for (const std::string& element : elements) {
        joined.append(element).append(separator);
    }
    return joined;
}

}  // namespace kalvo::util
