#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace durvanrules_39_0 {

/// An instance, row or sub-area number, counted from 1, or one of the markers below.
using Index = std::int32_t;
using Indexes = std::vector<Index>;
using IndexSpan = std::span<const Index>;

/// In a pattern or a restriction: every value of the level.
inline constexpr Index anyIndex = 0;
/// In a template: the index that the current position has at this level.
inline constexpr Index currentIndex = -1;
/// The level does not exist. As a sub-area number: the field's form has no sub-areas.
inline constexpr Index noLevel = -2;
/// The level is addressed by the semantic part of the identifier.
inline constexpr Index semanticIndex = -4;
/// A semantic key that matched no instance.
inline constexpr Index unresolvedIndex = -5;
/// In a position or a lower bound: the level runs over the semantic keys that the data holds.
inline constexpr Index textLevel = -6;

/// Whether one of the indexes is an `unresolvedIndex`.
bool isUnresolved(IndexSpan indexes);

/// Reads a whole text of an optional sign and digits. Throws boost::bad_lexical_cast for any other.
Index parseIndex(std::string_view text);

/// The elements of `source` from `from` up to, not including, `to`, padded with `anyIndex` past its end. Empty when
/// `from` is the size of `source`. Throws std::invalid_argument when `from` lies past the end or past `to`.
Indexes subVector(IndexSpan source, std::size_t from, std::size_t to);

/// Like `subVector`, but cut to what `source` holds: it never pads and never throws.
Indexes clampedSubVector(IndexSpan source, std::ptrdiff_t from, std::ptrdiff_t to);

/// `source` without its last `count` indexes; empty when it has no more than these.
Indexes withoutLast(IndexSpan source, std::size_t count = 1);

}  // namespace durvanrules_39_0
