#pragma once

#include <set>
#include <unordered_set>

#include "runtime/core/ident/iteration_range.h"

namespace durvanrules_39_0 {

/// The leading levels of all values of a data block, so that a walk can pass over what holds nothing.
/// Add everything before the first query.
class IndexRegistry final : public IExistenceChecker {
public:
    /// Adds every prefix of a value's position.
    void add(IndexSpan position);

    bool contains(IndexSpan prefix, int level) const override;

private:
    struct Hash {
        std::size_t operator()(const LevelIndexes& key) const { return hashValue(IndexSpan(key)); }
    };

    void addWildcards(std::size_t level) const;

    // The keys with a wildcard at some level are added by the first query for that level.
    mutable std::unordered_set<LevelIndexes, Hash> keys_;
    mutable std::set<std::size_t> wildcardLevels_;
};

}  // namespace durvanrules_39_0
