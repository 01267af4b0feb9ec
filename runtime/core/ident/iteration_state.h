#pragma once

#include <string>
#include <utility>

#include "runtime/core/ident/levels.h"

namespace durvanrules_39_0 {

/// One position in the index space of a rule, for example `IterationState({partner, 1, row})`.
class IterationState {
public:
    IterationState() = default;

    /// `text` is the semantic key of the position, where one of its levels is a `textLevel`.
    explicit IterationState(const LevelIndexes& indexes, std::string text = {})
        : indexes_(indexes), text_(std::move(text)) {}

    const LevelIndexes& getIndexes() const { return indexes_; }
    const std::string& getText() const { return text_; }
    bool isEmpty() const { return indexes_.empty() && text_.empty(); }

    /// Both throw std::out_of_range past the last level.
    Index getIndex(std::size_t level) const { return indexes_[level]; }
    void setIndex(std::size_t level, Index index) { indexes_[level] = index; }

    void setText(std::string text) { text_ = std::move(text); }

    friend bool operator==(const IterationState&, const IterationState&) = default;

private:
    LevelIndexes indexes_;
    std::string text_;
};

}  // namespace durvanrules_39_0
