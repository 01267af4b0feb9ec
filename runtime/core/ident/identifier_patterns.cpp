/*
 * Compares identifiers with patterns whose number and indexes may be the wildcard anyIndex. Path
 * and number of levels are compared before the single indexes, except in instantiate, which leaves
 * paths to its caller and fills wildcards instead of testing them.
 */
#include "runtime/core/ident/identifier_patterns.h"

#include <algorithm>
#include <utility>

namespace durvanrules_39_0 {
namespace {

// Works in one direction: a wildcard in the identifier fits only a wildcard in the pattern.
// Callers must therefore pass the pattern first.
bool matchesIndex(Index pattern, Index index) {
    return pattern == anyIndex || pattern == index;
}

bool matchesOutline(const RtInternalIdentifier& pattern, const RtInternalIdentifier& identifier) {
    // The equal sizes checked here let matchesWithLimits use one position for both index lists.
    return matchesIndex(pattern.getNumber(), identifier.getNumber()) && pattern.getPath() == identifier.getPath() &&
           pattern.getIndexes().size() == identifier.getIndexes().size();
}

// Fills a wildcard; false when the two indexes contradict each other.
bool unify(Index& pattern, Index concrete) {
    if (pattern == anyIndex) {
        pattern = concrete;
    }
    // A wildcard on the concrete side contradicts nothing: pattern 3 stays 3, and two wildcards
    // stay a wildcard.
    return concrete == anyIndex || pattern == concrete;
}

}  // namespace

bool matches(const RtInternalIdentifier& pattern, const RtInternalIdentifier& identifier) {
    return matchesOutline(pattern, identifier) &&
           std::ranges::equal(pattern.getIndexes(), identifier.getIndexes(), matchesIndex);
}

bool matchesWithLimits(const RtInternalIdentifier& pattern, const RtInternalIdentifier& identifier,
                       IndexSpan maxIndices) {
    if (!matchesOutline(pattern, identifier)) {
        return false;
    }
    for (std::size_t k = 0; k < pattern.getIndexes().size(); ++k) {
        const Index index = identifier.getIndexes()[k];
        // With a limit of 1, an identifier's wildcard is read as 1, so pattern 1 matches and
        // pattern 2 does not. Levels beyond the end of maxIndices have no known limit and are
        // compared as in matches.
        const bool meansTheOnlyEntry = index == anyIndex && k < maxIndices.size() && maxIndices[k] == 1;
        if (!matchesIndex(pattern.getIndexes()[k], meansTheOnlyEntry ? 1 : index)) {
            return false;
        }
    }
    return true;
}

std::optional<RtInternalIdentifier> instantiate(const RtInternalIdentifier& pattern,
                                                const RtInternalIdentifier& concrete) {
    Index number = pattern.getNumber();
    Indexes indexes = pattern.getIndexes();
    // Checking the size first keeps the loop within the concrete indexes. Further levels of
    // concrete are ignored, so a pattern with one level can be filled from an identifier with
    // three.
    if (concrete.getIndexes().size() < indexes.size() || !unify(number, concrete.getNumber())) {
        return std::nullopt;
    }
    for (std::size_t k = 0; k < indexes.size(); ++k) {
        if (!unify(indexes[k], concrete.getIndexes()[k])) {
            return std::nullopt;
        }
    }
    // Only the number and indexes can come from concrete; the rest is the pattern's own.
    return RtInternalIdentifier(pattern.getPath(), std::move(indexes), number, pattern.getAttribut(),
                                pattern.getSpec());
}

bool matchesAny(const PatternsByPath& patterns, const RtInternalIdentifier& identifier) {
    const auto group = patterns.find(identifier.getPath());
    if (group == patterns.end()) {
        return false;
    }
    // The set lookup finds an identical entry without the scan over the whole group, which is
    // needed only for wildcards.
    return group->second.contains(identifier) ||
           std::ranges::any_of(group->second, [&](const auto& pattern) { return matches(pattern, identifier); });
}

}  // namespace durvanrules_39_0
