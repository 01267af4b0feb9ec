/*
 * Stores every prefix of each added position in one hash set, so an existence query is a single
 * lookup. Copies with a wildcard at a level are built on demand.
 */
#include "runtime/core/context/index_registry.h"

#include <vector>

namespace durvanrules_39_0 {

void IndexRegistry::add(IndexSpan position) {
    LevelIndexes key;
    for (const Index index : position) {
        key.append(index);
        keys_.insert(key);
    }
}

bool IndexRegistry::contains(IndexSpan prefix, int level) const {
    LevelIndexes key(prefix);
    if (level >= 0) {
        const auto wildcardLevel = static_cast<std::size_t>(level) + 1;
        // For level 0, prefix (4, 2, 3) is looked up with its middle index replaced, while (4, 2)
        // keeps its last index.
        if (key.size() > wildcardLevel + 1) {
            key[wildcardLevel] = semanticIndex;
        }
        // The insertion succeeds once for each level, so the copies are built once.
        if (wildcardLevels_.insert(wildcardLevel).second) {
            addWildcards(wildcardLevel);
        }
    }
    return keys_.contains(key);
}

void IndexRegistry::addWildcards(std::size_t level) const {
    // Collected first: inserting would rehash the set under the loop.
    std::vector<LevelIndexes> wildcards;
    for (LevelIndexes key : keys_) {
        if (level < key.size()) {
            key[level] = semanticIndex;
            wildcards.push_back(key);
        }
    }
    keys_.insert(wildcards.begin(), wildcards.end());
}

}  // namespace durvanrules_39_0
