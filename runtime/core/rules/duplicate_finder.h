#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/rules/runtime_controller.h"

namespace durvanrules_39_0 {

/// Tests whether the values that some fields have at one position also occur together at another. A rule makes one for
/// its walk: it reads each table of values once, at the first question about it.
class DuplicateFinder {
public:
    /// The templates must not be repeatable, and must outlive the finder. The values of `numberFields` are compared
    /// as numbers. `bounds` span the positions to compare with, relative to the position asked about.
    DuplicateFinder(const RuntimeController& controller, TemplateList textFields, TemplateList numberFields,
                    const Levels<TemplateLevel>& bounds);

    /// Holds when another position has the same values, and uncertainly when it has but for values that one of the two
    /// lacks. A position takes no part when all its fields are empty or one is not applicable.
    TriState occursElsewhere(const IterationState& position);

private:
    /// One text for each field; the empty text for an empty field.
    using Combination = std::vector<std::string>;
    using Table = std::map<Combination, std::vector<IterationState>>;

    std::optional<Combination> combinationAt(const IterationState& position) const;
    const Table& tableAround(const IterationState& position);

    const RuntimeController& controller_;
    std::vector<TemplateRef> fields_;
    std::size_t textFieldCount_;
    Levels<TemplateLevel> bounds_;
    std::map<LevelIndexes, Table> tablesByCorner_;
};

}  // namespace durvanrules_39_0
