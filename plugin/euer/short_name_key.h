#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kalvo::euer {

/// Exactly `length` capitals that stand for a name: without the words that many companies share, its consonants, then
/// its vowels from the end, then X. "SCH" counts as Y; umlauts count as nothing.
std::string ShortNameKey(std::string_view name, std::size_t length);

}  // namespace kalvo::euer
