#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kalvo::util {

/// Replaces every occurrence of `from`; inserted text is not searched again. An empty `from` changes nothing.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Removes `part` until none is left, also where a removal joins a new occurrence. An empty `part` changes nothing.
std::string removeAll(std::string_view text, std::string_view part);

/// Removes one character, or each of a set, wherever it occurs.
std::string removeCharacter(std::string_view text, char16_t code);
std::string removeCharacters(std::string_view text, std::string_view characters);

/// The characters in reverse order; a combining circumflex or caron stays behind its letter.
std::string reverse(std::string_view text);

/// Adds the prefix or suffix unless the text already has it.
std::string withPrefix(std::string_view text, std::string_view prefix);
std::string withSuffix(std::string_view text, std::string_view suffix);

/// Fills the text up to `width` characters, in front or behind.
std::string padLeft(std::string_view text, std::size_t width, char16_t fill);
std::string padRight(std::string_view text, std::size_t width, char16_t fill);

/// "a, b oder c"; "{ leer! }" for no element.
std::string joinAlternatives(const std::vector<std::string>& elements);

/// Every element followed by `separator`, the last one too.
std::string joinTerminated(const std::set<std::string>& elements, std::string_view separator);

}  // namespace kalvo::util
