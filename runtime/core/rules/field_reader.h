#pragma once

#include <algorithm>
#include <functional>
#include <limits>
#include <span>
#include <string_view>

#include "runtime/core/context/check_context.h"
#include "runtime/core/rules/level_mask.h"
#include "runtime/core/values/tri_state.h"
#include "runtime/core/values/zub_string.h"

namespace durvanrules_39_0 {

enum class FieldStatus : std::uint8_t { Filled = 0, Empty = 1, NotApplicable = 2 };

/// One instance of a field as a rule finds it. By default, an empty one.
struct Reading {
    FieldStatus status = FieldStatus::Empty;
    /// Differs only for a container: strictly, it is not applicable as soon as anything in it is not.
    FieldStatus strictStatus = FieldStatus::Empty;
    std::string_view text{};
    const RationalNumber* parsed = nullptr;

    bool isFilled() const { return status == FieldStatus::Filled; }
    RationalNumber number() const { return parsed != nullptr ? *parsed : RationalNumber(text); }

    ZUBString string() const {
        const bool undefined = status == FieldStatus::NotApplicable;
        return ZUBString(text, !undefined && text.empty(), undefined);
    }
};

inline constexpr Reading notApplicable{FieldStatus::NotApplicable, FieldStatus::NotApplicable};

/// Where a walk over the instances of a repeatable template ends.
enum class Bounding {
    /// Where the template ends.
    None,
    /// Where the data ends. For walks that look for filled instances: some of the others may be left out.
    Ordinary,
    /// Where the data ends, at those levels at which the run has seen all of it.
    ByLevelMask,
    /// The same, but what is cut off counts as an empty instance, or as one that is not applicable when it is sub-areas
    /// that a partial check has not seen.
    ForAggregate,
};

/// Whether a filter chooses among the instances of the template.
inline bool isFiltered(const RtIdentifierTemplate& field) {
    return field.isRepeatable() && field.getPositionFilter() != nullptr;
}

/// How far a walk can move on before anything that was read could read differently.
struct Lookahead {
    static constexpr Index end = std::numeric_limits<Index>::max();

    Index row = end;
    Index subArea = end;

    /// After a read of which that is not known: the walk must take the very next position.
    void stop() { row = subArea = std::numeric_limits<Index>::min(); }
};

/// Reads the fields that templates name, for all rule primitives.
///
/// In a full check, a plain template is read straight from the value store: no identifier is built and only stored rows
/// are visited. Everything else is expanded into identifiers, which the check context answers one by one.
class FieldReader {
public:
    explicit FieldReader(const CheckContext& context);

    /// From now on, reads as a partial check does.
    void setLevelMask(LevelMask mask);
    const LevelMask& getLevelMask() const { return mask_; }

    /// Every read narrows it; a walk resets it.
    Lookahead& getLookahead() const { return lookahead_; }

    const FieldRecord& recordOf(const RtIdentifierTemplate& field) const {
        return field.getField() != nullptr ? *field.getField() : context_.recordOf(field.getPath());
    }

    Reading read(const RtInternalIdentifier& field) const;

    /// The one instance of a template that is not repeatable.
    Reading read(const RtIdentifierTemplate& field, const IterationState& position) const {
        if (field.isRepeatable() || !readsDirectly(field, position)) [[unlikely]] {
            return read(resolveTemplate(field, position));
        }
        const RowBlock* block = findBlock(field, position);
        if (block == nullptr) {
            return {};
        }
        const std::size_t last = field.getLevels().size() - 1;
        const Index row = levelValue(field.getLevels()[last], position, last);
        const std::span<const StoredRow> rows = block->from(row);
        if (rows.empty()) {
            return {};
        }
        const bool found = rows.front().row == row;
        if (field.getLevels()[last].from == currentIndex) {
            lookahead_.row = std::min(lookahead_.row, found ? following(row) : rows.front().row);
        }
        return found ? readingOf(rows.front()) : Reading{};
    }

    /// Whether `test` accepts an instance that the template names; it is called until it does. Filled instances come
    /// in order and once each, but one call may stand for all the empty ones.
    template <typename Test>
    bool anyInstance(const RtIdentifierTemplate& field, const IterationState& position, Bounding bounding,
                     Test&& test) const {
        if (!field.isRepeatable()) {
            return test(read(field, position));
        }
        if (!readsDirectly(field, position)) [[unlikely]] {
            return anyExpandedInstance(field, position, bounding, std::ref(test));
        }
        const auto [first, templateEnd] = field.getLevels().back();
        const Index dataEnd = std::clamp(context_.getExtent().getHighestRow(), first, templateEnd);
        const Index last = bounding == Bounding::None ? templateEnd : dataEnd;
        Index visited = 0;
        if (const RowBlock* block = findBlock(field, position)) {
            for (const StoredRow& row : block->from(first)) {
                if (row.row > last) {
                    break;
                }
                if (test(readingOf(row))) {
                    return true;
                }
                ++visited;
            }
        }
        const Index instances = (bounding == Bounding::ForAggregate ? templateEnd : last) - first + 1;
        return visited < instances && test(Reading{});
    }

    /// The same over several templates, one after the other.
    template <typename Test>
    bool anyInstance(TemplateList fields, const IterationState& position, Bounding bounding, Test&& test) const {
        for (const RtIdentifierTemplate& field : fields) {
            if (anyInstance(field, position, bounding, test)) {
                return true;
            }
        }
        return false;
    }

    /// Holds as soon as `test` accepts an instance; uncertainly when a filter chose the instances of its template.
    /// `test` must accept filled instances only.
    template <typename Test>
    TriState findInstance(TemplateList fields, const IterationState& position, Test&& test) const {
        for (const RtIdentifierTemplate& field : fields) {
            if (anyInstance(field, position, Bounding::Ordinary, test)) {
                return isFiltered(field) ? TriState::HoldsUncertainly : TriState::Holds;
            }
        }
        return TriState::Fails;
    }

private:
    static Index following(Index index) { return index == Lookahead::end ? index : index + 1; }

    static Reading readingOf(const StoredRow& row) {
        if (row.invalid) {
            return notApplicable;
        }
        return {FieldStatus::Filled, FieldStatus::Filled, row.converted(), row.parsed ? &row.number : nullptr};
    }

    bool readsDirectly(const RtIdentifierTemplate& field, const IterationState& position) const {
        return fullCheck_ && field.isPlain() && field.getLevels().size() <= position.getIndexes().size() &&
               position.getText().empty();
    }

    /// The stored rows of a plain template at a position; null when there are none.
    const RowBlock* findBlock(const RtIdentifierTemplate& field, const IterationState& position) const {
        const std::span<const RowBlock> blocks = context_.getValues().blocksOf(recordOf(field));
        if (blocks.empty()) {
            return nullptr;
        }
        const std::span<const TemplateLevel> levels = field.getLevels();
        LevelIndexes key;
        for (std::size_t k = 0; k + 1 < levels.size(); ++k) {
            key.append(levelValue(levels[k], position, k));
        }
        const RowBlock* block = ValueStore::seek(blocks, key);
        if (block == nullptr) {
            return nullptr;
        }
        if (levels.front().from == currentIndex) {
            lookahead_.subArea = std::min(lookahead_.subArea, block->key[0]);
        }
        return block->key == key ? block : nullptr;
    }

    bool anyExpandedInstance(const RtIdentifierTemplate& field, const IterationState& position, Bounding bounding,
                             const std::function<bool(const Reading&)>& test) const;

    const CheckContext& context_;
    LevelMask mask_;
    bool fullCheck_ = true;
    bool hasContainerValues_;
    mutable Lookahead lookahead_;
};

/// Whether an empty field might stand for a negative number: unless it has a number format without a minus sign.
bool mayBeNegative(const FieldRecord& field);

}  // namespace durvanrules_39_0
