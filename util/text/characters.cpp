/*
 * Checks and changes the case of UTF-8 texts, one decoded character at a time, with the character
 * table as the source of what is allowed and which letters pair up. The checks treat bytes that do
 * not decode as errors, whereas the case functions read them as single characters and carry on.
 * The small J with caron needs its own path in both directions, because its upper case takes two
 * characters.
 */
#include "util/text/characters.h"

namespace kalvo::util {
namespace {

/// Its upper case is no single character but a J with a combining caron.
constexpr char16_t smallJWithCaron = u'ǰ';

bool isTabOrLineEnd(char16_t code) {
    return code == u'\t' || code == u'\n' || code == u'\r';
}

bool isKnownCombination(char16_t base, char16_t mark) {
    if (mark == combiningCircumflex) {
        return std::u16string_view(u"DLMNdlmn").find(base) != noPosition;
    }
    return mark == combiningCaron && base == u'J';
}

/// Decodes a character; where that fails, the first byte stands for the character of its value.
char16_t decodeLeniently(std::size_t& position, std::string_view text) {
    const std::size_t start = position;
    // decodeCharacter may move the position even when it fails, so the start is kept and decoding
    // resumes one byte further on.
    const char16_t code = decodeCharacter(position, text);
    if (code != noCharacter) {
        return code;
    }
    position = start + 1;
    // The cast matters where char is signed: the byte 0xE4 must become U+00E4 and not 0xFFE4.
    return static_cast<unsigned char>(text[start]);
}

/// The partner of a letter that is in the given case; any other character as it is.
char16_t leaveCase(char16_t code, CharacterClass letterCase) {
    const CharacterInfo& info = getCharacterInfo(code);
    // A letter without a partner stays as it is, since 0 in the table means that there is none.
    return info.subClass == letterCase && info.casePartner != 0 ? info.casePartner : code;
}

}  // namespace

std::size_t findNotAllowedCharacter(std::string_view text, bool allowTabAndLineEnds) {
    for (std::size_t position = 0; position < text.size();) {
        // Moves the position past the character, so the value returned below lies behind the
        // offender: a one-byte offender at index 1 gives 2.
        const char16_t code = decodeCharacter(position, text);
        if (!getCharacterInfo(code).allowed && !(allowTabAndLineEnds && isTabOrLineEnd(code))) {
            return position;
        }
    }
    return noPosition;
}

bool checkCharacterSet(std::string_view text, bool strict) {
    std::size_t errorPosition = noPosition;
    return checkCharacterSet(text, strict, errorPosition);
}

bool checkCharacterSet(std::string_view text, bool strict, std::size_t& errorPosition) {
    // Reset first, so that a value from an earlier check does not survive a success.
    errorPosition = noPosition;
    // No letter yet, so a combining mark at the start of the text finds no base and is refused.
    char16_t base = noCharacter;
    for (std::size_t position = 0; position < text.size();) {
        const std::size_t start = position;
        const char16_t code = decodeCharacter(position, text);
        const CharacterInfo& info = getCharacterInfo(code);
        // Strict asks for the allowed flag; otherwise it is enough that the table holds the
        // character, as the placeholder carries noCharacter for its code.
        if (strict ? info.allowed : info.code != noCharacter) {
            // Remembered for a mark that may follow: "M" and then a circumflex passes when not
            // strict, "A" and then a circumflex does not, unless the table itself holds the mark.
            base = code;
        } else if (strict || !isKnownCombination(base, code)) {
            errorPosition = start;
            return false;
        }
    }
    return true;
}

std::string toUpper(std::string_view text) {
    std::string upper;
    upper.reserve(text.size());
    for (std::size_t position = 0; position < text.size();) {
        const char16_t code = decodeLeniently(position, text);
        if (code == smallJWithCaron) {
            upper += 'J';
            appendCharacter(upper, combiningCaron);
        } else {
            appendCharacter(upper, leaveCase(code, CharacterClass::LowerCase));
        }
    }
    return upper;
}

std::string toLower(std::string_view text) {
    std::string lower;
    lower.reserve(text.size());
    for (std::size_t position = 0; position < text.size();) {
        const char16_t code = decodeLeniently(position, text);
        // Reverses toUpper: the "J" before the caron has already been written as "j", so it is
        // taken back and replaced by the single character.
        if (code == combiningCaron && lower.ends_with('j')) {
            lower.pop_back();
            appendCharacter(lower, smallJWithCaron);
        } else {
            appendCharacter(lower, leaveCase(code, CharacterClass::UpperCase));
        }
    }
    return lower;
}

int compareIgnoreCase(std::string_view a, std::string_view b) {
    // Bytes compare as unsigned values, so "z" sorts before "ä", and "J" with a combining caron
    // equals its small single form.
    return toLower(a).compare(toLower(b));
}

}  // namespace kalvo::util
