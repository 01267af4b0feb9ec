#pragma once

#include <vector>

#include "runtime/core/context/check_context.h"

namespace durvanrules_39_0 {

/// Tells at which index levels a run has seen every instance, so that a walk may stop where the data ends. A partial
/// check has not where a changed field fixes the level. The mask of a full check is empty and allows every level.
class LevelMask {
public:
    LevelMask() = default;

    /// The mask of a partial check over the context's relevant fields.
    explicit LevelMask(const CheckContext& context);

    bool isEmpty() const { return levels_.empty(); }
    bool allowsLevel(std::size_t level) const { return level >= levels_.size() || levels_[level]; }
    bool allowsRows() const { return rows_; }

private:
    std::vector<bool> levels_;
    bool rows_ = true;
};

}  // namespace durvanrules_39_0
