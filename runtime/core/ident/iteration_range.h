#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/ident/identifier_template.h"
#include "runtime/core/ident/iteration_state.h"

namespace durvanrules_39_0 {

/// Tells a walk under which leading indexes the data holds anything.
class IExistenceChecker {
public:
    virtual ~IExistenceChecker() = default;

    /// Whether some field's levels begin with `prefix`. Unless `level` is negative, the level after it is a wildcard.
    virtual bool contains(IndexSpan prefix, int level) const = 0;
};

/// Gives a walk the values of its text level.
class ITextSource {
public:
    virtual ~ITextSource() = default;

    /// The sorted semantic keys of the containers' instances under the leading indexes of a position.
    virtual std::vector<std::string> semanticKeysAt(const std::vector<std::string>& containerPaths,
                                                    const LevelIndexes& position) const = 0;
};

class IterationRangeIterator;

/// An index space: every position between a lower and an upper bound on each level, both included. A level whose lower
/// bound is `textLevel` runs over semantic keys instead. Checker, filter and text source must outlive every walk.
/// Access by level throws std::out_of_range past the last one.
class IterationRange {
public:
    /// Throws std::invalid_argument when the bounds differ in length.
    IterationRange(const LevelIndexes& lower, const LevelIndexes& upper, const PositionFilter* filter = nullptr);
    IterationRange(const LevelIndexes& lower, const LevelIndexes& upper, const IExistenceChecker* checker,
                   int registryLevel);

    std::size_t levelCount() const { return lower_.size(); }
    Index getLower(std::size_t level) const { return lower_[level]; }
    Index getUpper(std::size_t level) const { return upper_[level]; }
    std::optional<std::size_t> getTextLevel() const { return textLevel_; }
    bool isRangeLevel(std::size_t level) const { return level < levelCount() && upper_[level] > lower_[level]; }
    bool firstLevelIsRange() const { return isRangeLevel(0); }

    /// The product of the levels' widths, as far as 64 bits go; 1 without levels.
    std::int64_t positionCount() const;

    /// Fixes level k + 1 to entry k of `restriction` unless that is `anyIndex`. False at the first entry that lies
    /// outside the space.
    bool restrict(IndexSpan restriction);

    /// Lowers the upper bound of a level that is not fixed to `bound`, but not below its lower bound. True when it cut.
    bool limitLevel(std::size_t level, Index bound);

    void fixLevel(std::size_t level, Index index) { lower_[level] = upper_[level] = index; }
    void setLower(std::size_t level, Index index) { lower_[level] = index; }
    void setUpper(std::size_t level, Index index) { upper_[level] = index; }

    /// Unless it is empty, `text` is the only value of the text level.
    void setText(std::string text) { text_ = std::move(text); }
    void setTextSource(const ITextSource& source, std::vector<std::string> containerPaths);

    /// Has a walk of more than 100 positions pass over what the data does not hold. Each level still takes its first
    /// value unchecked.
    void requestExistenceCheck(const IExistenceChecker& checker);

    IterationRangeIterator begin() const;

    /// Where a rule reports its own failure: the first position, or the lower bounds when there is none.
    IterationState reportState() const;

private:
    friend class IterationRangeIterator;

    LevelIndexes lower_;
    LevelIndexes upper_;
    std::optional<std::size_t> textLevel_;
    const PositionFilter* filter_ = nullptr;
    const IExistenceChecker* checker_ = nullptr;
    int registryLevel_ = -1;
    const ITextSource* textSource_ = nullptr;
    std::vector<std::string> containerPaths_;
    std::string text_;
};

/// The index space that the levels of a template span at a position, whose text it takes over.
IterationRange rangeAt(std::span<const TemplateLevel> levels, const IterationState& state,
                       const PositionFilter* filter = nullptr);

/// Walks a copy of an index space in order, the last level changing fastest.
class IterationRangeIterator {
public:
    explicit IterationRangeIterator(const IterationRange& range);

    bool hasNext() const { return hasNext_; }

    /// The current position, and moves on. Throws std::runtime_error past the end.
    IterationState next();

    /// The current position; requires `hasNext()`.
    const IterationState& current() const { return current_; }

    /// Moves on, and may pass over the rows before `row` and, on leaving the sub-area, the sub-areas before `subArea`.
    /// True when it has left the sub-area. Requires `hasNext()`.
    bool skipAhead(Index row, Index subArea) {
        const std::size_t last = range_.levelCount() - 1;
        if (skippable_ && row > current_.getIndex(last) && row <= range_.upper_[last]) {
            current_.setIndex(last, row);
            return false;
        }
        return skipAcrossLevels(row, subArea);
    }

private:
    bool skipAcrossLevels(Index row, Index subArea);

    // Each finds the next position that differs from `level` on. A fresh level starts over with its first value.
    bool advance(std::size_t level, bool fresh);
    bool advanceNumber(std::size_t level, std::int64_t from, bool checked);
    bool advanceText(std::size_t level, bool fresh);

    bool exists(std::size_t level) const;

    IterationRange range_;
    IterationState current_;
    std::vector<std::string> texts_;
    std::size_t nextText_ = 0;
    bool skippable_;
    bool hasNext_;
};

}  // namespace durvanrules_39_0
