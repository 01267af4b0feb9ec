#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "runtime/core/api/meta_data_validierung.h"
#include "runtime/core/ident/levels.h"

namespace durvanrules_39_0 {

/// Renumbers the sub-areas of a data block 1, 2, 3, ... in the order in which they are first met, and translates back.
///
/// Usually a sub-area is known by the number that the data gives it. In a data kind with sub-area index fields it is
/// known by the value of such a field, and each instance of a form part may number it differently.
/// A `position` is a field's sub-area number followed by its indexes.
class UsbNumbering {
public:
    explicit UsbNumbering(const IMetaDataValidierung& meta);

    /// Whether sub-areas are known by index fields, so that every value must be noted before any is renumbered.
    bool isPerIndexField() const { return !indexFields_.empty(); }

    /// Takes note of a valid value of a field with sub-areas. Throws boost::bad_lexical_cast when the field is a
    /// sub-area index field and its value is no 32-bit integer.
    void noteValue(const FieldRecord& field, const LevelIndexes& position, std::string_view konvertiert);

    /// The new number of a position's sub-area; one that was not met yet takes the next.
    Index newNumber(const FieldRecord& field, const LevelIndexes& position);

    /// The number that the data gave to a renumbered position's sub-area; 1 when there is none.
    Index givenNumber(const FieldRecord& field, const LevelIndexes& position) const;

    /// Whether a form instance lacks its sub-area index field, or two sub-areas of one claim the same value.
    bool isInconsistent() const { return inconsistent_; }

    /// How many sub-areas are known.
    Index valueCount() const { return static_cast<Index>(valueToNew_.size()); }

    /// What the sub-area is known by, for messages; "0" when it is unknown.
    std::string valueText(Index newNumber) const;

private:
    using NumberMap = std::unordered_map<Index, Index>;
    using FormInstance = std::pair<const FormPartRecord*, Index>;

    struct Translation {
        NumberMap toNew;
        NumberMap toGiven;
    };

    Index numberOfValue(Index value);

    const std::vector<std::string>& indexFields_;
    NumberMap valueToNew_;
    NumberMap newToValue_;
    std::map<FormInstance, Translation> translations_;
    Index counter_ = 0;
    bool inconsistent_ = false;
};

}  // namespace durvanrules_39_0
