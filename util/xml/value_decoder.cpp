/*
 * Turns the raw bytes of an XML value into text in one pass. `decodeValue` copies everything up to
 * the next "&" or "<" and hands the rest to `takeReference` or `takeMarkup`. Both work on the same
 * pair: they cut what they consumed off the front of `raw` and append its result to `decoded`.
 * Decoded text is thus not scanned again, and "&amp;lt;" becomes "&lt;", not "<".
 */
#include "util/xml/value_decoder.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>

#include "util/text/characters.h"
#include "util/text/utf8.h"
#include "util/xml/xml_result_set.h"

namespace kalvo::util::xml {
namespace {

constexpr char32_t highestCodePoint = 0x10FFFF;

struct NamedReference {
    std::string_view name;
    char32_t character;
};

constexpr std::array<NamedReference, 5> namedReferences{{
    {"amp", U'&'},
    {"apos", U'\''},
    {"gt", U'>'},
    {"lt", U'<'},
    {"quot", U'"'},
}};

/// Markup inside which "&" begins no reference.
struct LiteralSection {
    std::string_view opening;
    std::string_view closing;
    // When false, only the text between the delimiters reaches the result, as for CDATA.
    bool keepsDelimiters;
};

constexpr std::array<LiteralSection, 3> literalSections{{
    {"<![CDATA[", "]]>", false},
    {"<!--", "-->", true},
    {"<?", "?>", true},
}};

// Reads the whole of `digits` as one number: "41" in base 16 gives 65, the letter "A".
std::optional<char32_t> resolveNumber(std::string_view digits, int base) {
    if (digits.empty()) {
        throw XmlResultSet::ParseException("Fehler beim Aufloesen einer XML-Entitaet: Zeichen #0 nicht zulaessig bei ");
    }
    std::uint32_t code = 0;
    const char* const end = digits.data() + digits.size();
    const std::from_chars_result read = std::from_chars(digits.data(), end, code, base);
    // A number too large for 32 bits sets `ec`, and a stray character as in "12a" leaves
    // `read.ptr` before the end. Both count as malformed, like a code above the highest code
    // point.
    if (read.ec != std::errc{} || read.ptr != end || code > highestCodePoint) {
        return std::nullopt;
    }
    return code;
}

/// The character for what stands between "&" and ";".
std::optional<char32_t> resolve(std::string_view reference) {
    // Must be tested before the plain "#", or else "x41" would be read as decimal and rejected.
    if (reference.starts_with("#x")) {
        return resolveNumber(reference.substr(2), 16);
    }
    if (reference.starts_with('#')) {
        return resolveNumber(reference.substr(1), 10);
    }
    // Names match in any case, so "&AMP;" resolves like "&amp;".
    const std::string name = toLower(reference);
    const auto found = std::ranges::find(namedReferences, name, &NamedReference::name);
    return found == namedReferences.end() ? std::nullopt : std::optional(found->character);
}

/// Moves the reference that `raw` begins with to `decoded`; false when it is malformed.
bool takeReference(ValueSpan& raw, std::string& decoded) {
    const std::size_t end = raw.find(';');
    // For "&lt;" the semicolon is at 3, and the two characters from 1 on give "lt". A failure
    // leaves `raw` and `decoded` as they were.
    const std::optional<char32_t> character = end == noPosition ? std::nullopt : resolve(raw.substr(1, end - 1));
    if (!character) {
        return false;
    }
    appendCharacter(decoded, *character);
    raw.remove_prefix(end + 1);
    return true;
}

/// Moves the literal section that `raw` begins with to `decoded`, or else only its "<".
void takeMarkup(ValueSpan& raw, std::string& decoded) {
    for (const LiteralSection& section : literalSections) {
        if (raw.starts_with(section.opening)) {
            const std::size_t start = section.opening.size();
            // The search begins behind the opening, so that the dashes of "<!--" cannot also serve
            // as its end. In "<![CDATA[a&b]]>c" `start` is 9 and `end` 12, so "a&b" is appended
            // and 15 characters are removed. Without a closing the section reaches to the end of
            // `raw`.
            const std::size_t end = std::min(raw.find(section.closing, start), raw.size());
            const ValueSpan whole = raw.substr(0, end + section.closing.size());
            decoded += section.keepsDelimiters ? whole : raw.substr(start, end - start);
            raw.remove_prefix(whole.size());
            return;
        }
    }
    decoded += raw.front();
    raw.remove_prefix(1);
}

}  // namespace

std::string decodeValue(ValueSpan raw) {
    std::string decoded;
    decoded.reserve(raw.size());
    // Each turn removes at least one character or returns, so the loop ends.
    for (std::size_t next = raw.find_first_of("&<"); next != noPosition; next = raw.find_first_of("&<")) {
        decoded += raw.substr(0, next);
        raw.remove_prefix(next);
        if (raw.front() == '<') {
            takeMarkup(raw, decoded);
        } else if (!takeReference(raw, decoded)) {
            return {};
        }
    }
    decoded += raw;
    return decoded;
}

}  // namespace kalvo::util::xml
