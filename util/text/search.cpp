/*
 * Finds characters and parts in UTF-8 text and answers with byte positions. The four set searches
 * share `findCharacter`, which decodes forward from `start` so that a match is a whole character,
 * not a byte inside one; the others compare bytes.
 */
#include "util/text/search.h"

#include <algorithm>
#include <string>

#include "util/text/cut.h"

namespace kalvo::util {
namespace {

enum class Occurrence { First, Last };
enum class Membership { Inside, Outside };

/// Bytes that do not decode are outside every set.
std::size_t findCharacter(std::string_view text, std::string_view characters, std::size_t start, Occurrence occurrence,
                          Membership wanted) {
    if (!isValidUtf8(characters)) {
        return noPosition;
    }
    const std::u16string set = decodeCharacters(characters);
    std::size_t found = noPosition;
    // `decodeCharacter` moves on by at least one byte, so the loop ends on broken text too. For
    // `Last` it runs to the end and keeps the latest match.
    for (std::size_t position = start; position < text.size();) {
        const std::size_t characterStart = position;
        const char16_t code = decodeCharacter(position, text);
        const bool isInside = code != noCharacter && set.find(code) != noPosition;
        if (isInside == (wanted == Membership::Inside)) {
            found = characterStart;
            if (occurrence == Occurrence::First) {
                break;
            }
        }
    }
    return found;
}

}  // namespace

std::size_t findFirstOf(std::string_view text, std::string_view characters, std::size_t start) {
    return findCharacter(text, characters, start, Occurrence::First, Membership::Inside);
}

std::size_t findLastOf(std::string_view text, std::string_view characters, std::size_t start) {
    return findCharacter(text, characters, start, Occurrence::Last, Membership::Inside);
}

std::size_t findFirstNotOf(std::string_view text, std::string_view characters, std::size_t start) {
    return characters.empty() ? 0 : findCharacter(text, characters, start, Occurrence::First, Membership::Outside);
}

std::size_t findLastNotOf(std::string_view text, std::string_view characters, std::size_t start) {
    if (characters.empty()) {
        // `noPosition` stands for the end of the text here, so this is where its last character
        // begins.
        return previousCharacterPosition(noPosition, text);
    }
    // The test of `start` comes first because `substr` throws on a start beyond the end.
    if (start >= text.size() || decodeCharacters(text.substr(start)).find(noCharacter) != noPosition) {
        return noPosition;
    }
    return findCharacter(text, characters, start, Occurrence::Last, Membership::Outside);
}

std::size_t count(std::string_view text, char byte) {
    return static_cast<std::size_t>(std::ranges::count(text, byte));
}

std::size_t indexOfWithinLeft(std::string_view text, std::string_view part, std::size_t n) {
    // `part` must lie wholly within the cut: "bc" is not found in the first 2 characters of "abc".
    return left(text, n).find(part);
}

bool endsWithOccurrence(std::string_view text, std::string_view part) {
    if (part.size() >= text.size()) {
        return false;
    }
    if (part.empty()) {
        return true;
    }
    std::size_t end = 0;
    // Each search resumes behind the previous match: "aaa" with "aa" matches once, up to 2, and 2
    // is not 3, so the answer is false. An empty `part` would keep this loop at 0.
    for (std::size_t start = text.find(part); start != noPosition; start = text.find(part, end)) {
        end = start + part.size();
    }
    return end == text.size();
}

}  // namespace kalvo::util
