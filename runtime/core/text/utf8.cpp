/*
 * Decodes UTF-8 one code point at a time; length and substring are built on utf8Naechstes and stop
 * at its noCodePoint answer.
 */
#include "runtime/core/text/utf8.h"

namespace durvanrules_39_0 {
namespace {

/// The text's first `count` code points, as far as they can be decoded.
std::string_view firstCodePoints(std::string_view text, std::size_t count) {
    // `end` is kept apart from `next`, because decoding at the end of the text sets `next` to
    // npos.
    std::size_t end = 0;
    for (std::size_t next = 0; count > 0 && utf8Naechstes(next, text) != noCodePoint; --count) {
        end = next;
    }
    return text.substr(0, end);
}

}  // namespace

char16_t utf8Naechstes(std::size_t& position, std::string_view text) {
    if (position >= text.size()) {
        position = std::string_view::npos;
        return noCodePoint;
    }
    const auto lead = static_cast<unsigned char>(text[position]);
    if (lead < 0x80) {
        ++position;
        return lead;
    }
    // Continuation bytes and the leads of four-byte sequences get the length 0 and are rejected.
    const std::size_t length = (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : 0;
    if (length == 0 || length > text.size() - position) {
        return noCodePoint;
    }
    unsigned codePoint = lead & (length == 2 ? 0x1F : 0x0F);
    for (const char byte : text.substr(position + 1, length - 1)) {
        if ((byte & 0xC0) != 0x80) {
            return noCodePoint;
        }
        // Each further byte adds six bits: C3 BC starts as 3 and becomes 3 << 6 | 0x3C = 0xFC.
        // Three bytes give at most 16 bits, which fits char16_t.
        codePoint = codePoint << 6 | (byte & 0x3F);
    }
    position += length;
    return static_cast<char16_t>(codePoint);
}

std::size_t utf8Laenge(std::string_view text) {
    std::size_t length = 0;
    for (std::size_t position = 0; position < text.size(); ++length) {
        if (utf8Naechstes(position, text) == noCodePoint) {
            return text.size();
        }
    }
    return length;
}

std::string_view utf8Teilstring(std::string_view text, std::size_t start, std::size_t count) {
    // If decoding stops before `start`, the rest begins with the undecodable byte and the result
    // is empty.
    text.remove_prefix(firstCodePoints(text, start).size());
    return firstCodePoints(text, count);
}

}  // namespace durvanrules_39_0
