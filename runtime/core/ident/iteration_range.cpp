/*
 * Walks through the positions between a lower and an upper bound for each level, like nested loops
 * with the last level innermost. A range holds the bounds and what narrows them: a filter, a check
 * against the data, and a source of keys for a level that runs over texts. The iterator looks one
 * position ahead and already searches for the first one in its constructor, so a range has to be
 * set up completely before `begin()`. `advance` and its two helpers call each other, one level
 * deeper each time.
 */
#include "runtime/core/ident/iteration_range.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

namespace durvanrules_39_0 {
namespace {

// Below this, asking the data costs more than visiting the positions.
constexpr std::int64_t existenceCheckThreshold = 100;

std::optional<std::size_t> findLevel(const LevelIndexes& indexes, Index marker) {
    const auto level = std::ranges::find(indexes, marker);
    return level == indexes.end() ? std::nullopt : std::optional<std::size_t>(level - indexes.begin());
}

}  // namespace

IterationRange::IterationRange(const LevelIndexes& lower, const LevelIndexes& upper, const PositionFilter* filter)
    : lower_(lower), upper_(upper), textLevel_(findLevel(lower, textLevel)), filter_(filter) {
    // Every loop here uses one level number for both bounds.
    if (lower.size() != upper.size()) {
        throw std::invalid_argument("Unter- und Obergrenzen eines Indexbereichs haben nicht dieselben Ebenen.");
    }
}

IterationRange::IterationRange(const LevelIndexes& lower, const LevelIndexes& upper, const IExistenceChecker* checker,
                               int registryLevel)
    : IterationRange(lower, upper) {
    checker_ = checker;
    registryLevel_ = registryLevel;
}

std::int64_t IterationRange::positionCount() const {
    constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max();
    std::int64_t count = 1;
    for (std::size_t level = 0; level < levelCount(); ++level) {
        // Both bounds are included, so 1 to 99 counts 99, and a marker that stands in both counts
        // once. The 64-bit difference cannot overflow.
        const std::int64_t width = std::int64_t{upper_[level]} - lower_[level] + 1;
        if (width <= 0) {
            return 0;
        }
        // Dividing first detects an overflow before it happens, and the count then stays at the
        // maximum. The loop still goes on, as a later empty level makes the result 0.
        count = count > most / width ? most : count * width;
    }
    return count;
}

bool IterationRange::restrict(IndexSpan restriction) {
    // The restriction has no entry for the sub-area, so its first element belongs to level 1: {0,
    // 5} leaves level 1 alone and fixes level 2 to 5. Levels fixed before a mismatch stay fixed
    // when the answer is false.
    for (std::size_t level = 1; level <= restriction.size(); ++level) {
        const Index index = restriction[level - 1];
        if (index == anyIndex) {
            continue;
        }
        if (level >= levelCount() || index < lower_[level] || index > upper_[level]) {
            return false;
        }
        fixLevel(level, index);
    }
    return true;
}

bool IterationRange::limitLevel(std::size_t level, Index bound) {
    if (lower_[level] == upper_[level] || bound >= upper_[level]) {
        return false;
    }
    // At least the lower bound remains: 3 to 99 with bound 10 becomes 3 to 10, with bound 1 it
    // becomes 3 to 3.
    upper_[level] = std::max(bound, lower_[level]);
    return true;
}

void IterationRange::setTextSource(const ITextSource& source, std::vector<std::string> containerPaths) {
    // Only the address is kept, so the source must live as long as the range is walked.
    textSource_ = &source;
    containerPaths_ = std::move(containerPaths);
}

void IterationRange::requestExistenceCheck(const IExistenceChecker& checker) {
    if (positionCount() <= existenceCheckThreshold) {
        return;
    }
    checker_ = &checker;
    // The data knows the instance that a semantic key names only by its number.
    if (const std::optional<std::size_t> level = findLevel(lower_, semanticIndex)) {
        // The checker's level numbers leave out the sub-area: a `semanticIndex` at level 2 gives
        // 1.
        registryLevel_ = static_cast<int>(*level) - 1;
    }
}

IterationRangeIterator IterationRange::begin() const {
    return IterationRangeIterator(*this);
}

IterationState IterationRange::reportState() const {
    if (const IterationRangeIterator walk = begin(); walk.hasNext()) {
        return walk.current();
    }
    // With no position to visit the lower bounds stand in, and the text level gets number 1 in
    // place of its marker.
    IterationState state(lower_);
    if (textLevel_) {
        state.setIndex(*textLevel_, 1);
    }
    return state;
}

IterationRange rangeAt(std::span<const TemplateLevel> levels, const IterationState& state,
                       const PositionFilter* filter) {
    LevelIndexes lower;
    LevelIndexes upper;
    for (std::size_t k = 0; k < levels.size(); ++k) {
        // Each bound is resolved by itself: `currentIndex` to 99 at index 5 becomes 5 to 99. Other
        // markers pass through, and a `textLevel` in the lower bound makes the level run over
        // texts.
        lower.append(levels[k].from == currentIndex ? state.getIndex(k) : levels[k].from);
        upper.append(levels[k].to == currentIndex ? state.getIndex(k) : levels[k].to);
    }
    IterationRange range(lower, upper, filter);
    // If the position has a text, a text level visits that key alone.
    range.setText(state.getText());
    return range;
}

// `advance` reads the other members, so `hasNext_` has to be initialised after them. Jumping is
// limited to ranges of mere numbers, where no filter, key or data check has a say in a position.
IterationRangeIterator::IterationRangeIterator(const IterationRange& range)
    : range_(range),
      current_(range.lower_),
      skippable_(range.levelCount() > 1 && !range.textLevel_ && !range.filter_ && !range.checker_),
      hasNext_(advance(0, true)) {}

IterationState IterationRangeIterator::next() {
    if (!hasNext_) {
        throw std::runtime_error("NoSuchElement");
    }
    // Copied first, because `advance` overwrites `current_` with the following position.
    IterationState position = current_;
    hasNext_ = advance(0, false);
    return position;
}

bool IterationRangeIterator::skipAcrossLevels(Index row, Index subArea) {
    if (!skippable_) {
        hasNext_ = advance(0, false);
        return false;
    }
    const std::size_t last = range_.levelCount() - 1;
    // A row past the upper bound ends the rows here: at (2, 40) in sub-areas 1 to 9 and rows 1 to
    // 99, row 100 and sub-area 5 lead to (5, 1). A row within the bounds is no target; the walk
    // just takes one step.
    if (row > range_.upper_[last]) {
        current_.setIndex(last, range_.upper_[last]);
    }
    // Starts at level 1 to use up the current sub-area before any jump.
    if (advance(1, false)) {
        return false;
    }
    const std::int64_t following = std::int64_t{current_.getIndex(0)} + 1;
    // The maximum keeps the walk from going back when `subArea` is already behind. The result is
    // true even if no sub-area is left; `hasNext_` tells that.
    hasNext_ = advanceNumber(0, std::max<std::int64_t>(following, subArea), false);
    return true;
}

// With `fresh` this level and those below start at their first values; without it the walk moves
// on from `current_`. The deepest level is tried first, so bounds (1, 1) and (2, 2) give (1, 1),
// (1, 2), (2, 1), (2, 2).
bool IterationRangeIterator::advance(std::size_t level, bool fresh) {
    if (level == range_.levelCount()) {
        // Below the last level a fresh position is complete and only the filter can refuse it.
        // Without `fresh` there is nothing to move on, and the level above must step.
        return fresh && (!range_.filter_ || (*range_.filter_)(current_));
    }
    if (!fresh && advance(level + 1, false)) {
        return true;
    }
    if (level == range_.textLevel_) {
        return advanceText(level, fresh);
    }
    // A level that starts afresh does not ask the checker; only stepping on does. With rows 1 to
    // 500 and data in row 7 alone, an unfiltered walk visits 1 and then 7.
    return advanceNumber(level, fresh ? range_.lower_[level] : std::int64_t{current_.getIndex(level)} + 1, !fresh);
}

bool IterationRangeIterator::advanceNumber(std::size_t level, std::int64_t from, bool checked) {
    // The 64-bit counter lets the loop end even when the upper bound is the largest `Index`.
    for (std::int64_t index = from; index <= range_.upper_[level]; ++index) {
        current_.setIndex(level, static_cast<Index>(index));
        if ((!checked || exists(level)) && advance(level + 1, true)) {
            return true;
        }
    }
    return false;
}

bool IterationRangeIterator::advanceText(std::size_t level, bool fresh) {
    // The keys depend on the levels above, so they are fetched again whenever these have moved. A
    // fixed text takes precedence over the source.
    if (fresh) {
        nextText_ = 0;
        if (!range_.text_.empty()) {
            texts_ = {range_.text_};
        } else if (range_.textSource_) {
            texts_ = range_.textSource_->semanticKeysAt(range_.containerPaths_, current_.getIndexes());
        }
    }
    while (nextText_ < texts_.size()) {
        // `nextText_` keeps the place between calls, so the levels below run through completely
        // for one key before the next is taken.
        current_.setText(texts_[nextText_++]);
        if (advance(level + 1, true)) {
            return true;
        }
    }
    return false;
}

bool IterationRangeIterator::exists(std::size_t level) const {
    if (!range_.checker_) {
        return true;
    }
    // Deeper levels may still hold old values and are cut off. A missing prefix thus skips
    // everything below it at once.
    LevelIndexes prefix(IndexSpan(current_.getIndexes()).first(level + 1));
    if (!range_.textLevel_) {
        return range_.checker_->contains(prefix, range_.registryLevel_);
    }
    // The checker gets `semanticIndex` in place of the `textLevel` marker, but only once the
    // prefix reaches that level.
    if (*range_.textLevel_ <= level) {
        prefix[*range_.textLevel_] = semanticIndex;
    }
    return range_.checker_->contains(prefix, static_cast<int>(*range_.textLevel_) - 1);
}

}  // namespace durvanrules_39_0
