/*
 * Finds positions whose field values repeat those of a given position. occursElsewhere reads the
 * combination at the position, fetches the table of combinations around it and compares the two.
 * Tables are filled on first use and kept by the indexes that shape them, so values that change
 * afterwards are not noticed.
 */
#include "runtime/core/rules/duplicate_finder.h"

#include <algorithm>
#include <utility>

namespace durvanrules_39_0 {
namespace {

// An empty text stands for a value not known, which could equal anything.
bool mayBeEqual(const std::string& a, const std::string& b) {
    return a.empty() || b.empty() || a == b;
}

/// Equal numbers share their key. The fraction text alone would keep the denominator of a zero, "0/100" for "0,00".
std::string keyOf(const RationalNumber& number) {
    // An invalid number keeps its fraction text, so it does not share the key of a real zero.
    return number.sign() == 0 && !number.isInvalid() ? "0" : number.toFractionString();
}

}  // namespace

DuplicateFinder::DuplicateFinder(const RuntimeController& controller, TemplateList textFields,
                                 TemplateList numberFields, const Levels<TemplateLevel>& bounds)
    : controller_(controller),
      fields_(textFields.begin(), textFields.end()),
      textFieldCount_(textFields.size()),
      bounds_(bounds) {
    // Number fields must follow the text fields, because combinationAt tells them apart by their
    // place alone.
    fields_.insert(fields_.end(), numberFields.begin(), numberFields.end());
}

TriState DuplicateFinder::occursElsewhere(const IterationState& position) {
    const std::optional<Combination> own = combinationAt(position);
    if (!own) {
        return TriState::Fails;
    }
    const bool complete = std::ranges::none_of(*own, &std::string::empty);
    // The bounds may include the position itself, which must not count as its own duplicate.
    const auto isOther = [&position](const IterationState& other) { return other != position; };
    TriState result = TriState::Fails;
    for (const auto& [combination, positions] : tableAround(position)) {
        // Goes through the whole table, as a map lookup would miss entries that match only through
        // an empty text. {"A", ""} matches {"A", "5"} this way, but only uncertainly.
        if (std::ranges::equal(combination, *own, mayBeEqual) && std::ranges::any_of(positions, isOther)) {
            if (complete && combination == *own) {
                return TriState::Holds;
            }
            // Keeps searching, since a later entry may still match exactly.
            result = TriState::HoldsUncertainly;
        }
    }
    return result;
}

std::optional<DuplicateFinder::Combination> DuplicateFinder::combinationAt(const IterationState& position) const {
    Combination combination;
    for (const RtIdentifierTemplate& field : fields_) {
        const Reading reading = controller_.getReader().read(field, position);
        if (reading.status == FieldStatus::NotApplicable) {
            return std::nullopt;
        }
        // The size so far is the index of the current field. An empty number stays an empty text
        // and is not parsed.
        const bool isNumber = combination.size() >= textFieldCount_ && !reading.text.empty();
        combination.push_back(isNumber ? keyOf(reading.number()) : std::string(reading.text));
    }
    return std::ranges::all_of(combination, &std::string::empty) ? std::nullopt : std::optional(std::move(combination));
}

const DuplicateFinder::Table& DuplicateFinder::tableAround(const IterationState& position) {
    controller_.getReader().getLookahead().stop();
    // The indexes that the bounds take from the position decide which table it is.
    LevelIndexes corner;
    for (std::size_t k = 0; k < bounds_.size(); ++k) {
        const bool follows = bounds_[k].from == currentIndex || bounds_[k].to == currentIndex;
        // Positions that differ only where the bounds do not follow them share a table. If just
        // level 0 follows, (2, 4) and (2, 7) both use the corner (2, any), while (3, 4) gets
        // another table.
        corner.append(follows ? position.getIndex(k) : anyIndex);
    }
    const auto [entry, isNew] = tablesByCorner_.try_emplace(corner);
    // A table without combinations is kept too, so its positions are not read again.
    if (isNew) {
        for (IterationRangeIterator walk = rangeAt(bounds_, position).begin(); walk.hasNext();) {
            IterationState other = walk.next();
            if (const std::optional<Combination> combination = combinationAt(other)) {
                entry->second[*combination].push_back(std::move(other));
            }
        }
    }
    // The reference stays valid when more tables are added, because map nodes do not move.
    return entry->second;
}

}  // namespace durvanrules_39_0
