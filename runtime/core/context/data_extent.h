#pragma once

#include <map>
#include <set>
#include <span>
#include <string_view>
#include <vector>

#include "runtime/core/api/meta_data_validierung.h"
#include "runtime/core/ident/levels.h"

namespace durvanrules_39_0 {

/// How far the valid values of a data block reach: the highest index of each level, and the form instances present.
/// Form parts are named without "/".
class DataExtent {
public:
    /// For each sub-area number, the instances of a form part in it.
    using FormInstances = std::map<Index, std::set<Index>>;

    explicit DataExtent(const IMetaDataValidierung& meta);

    /// Widens the extent to a value at a renumbered position. The last level of a container is not a row.
    void registerIdentifier(const FieldRecord& field, const LevelIndexes& position);

    /// The highest index at a level other than the row: 0 without sub-areas at level 0, and at least 1 below it.
    Index getLevelBound(std::size_t level) const { return level < levelBounds_.size() ? levelBounds_[level] : 1; }

    /// The highest row of any field; 0 without values.
    Index getHighestRow() const { return highestRow_; }

    /// Whether any value lies in a form part that has sub-areas.
    bool hasUsbField() const { return hasUsbField_; }

    /// Null when the form part holds no value.
    const FormInstances* getFormPart(std::string_view name) const;
    bool hasFormPart(std::string_view name) const { return getFormPart(name) != nullptr; }
    Index getInstanceCount(std::string_view name, Index subArea) const;

    /// The highest sub-area in which one of the form parts holds a value; 0 when there is none.
    Index getMaxOccurrence(std::span<const std::string_view> names) const;

private:
    const IMetaDataValidierung& meta_;
    Indexes levelBounds_{0};
    Index highestRow_ = 0;
    bool hasUsbField_ = false;
    std::vector<FormInstances> formParts_;

    // The form instance of the last value, which the next one is likely to share.
    const FormPartRecord* lastFormPart_ = nullptr;
    Index lastSubArea_ = 0;
    Index lastInstance_ = 0;
};

}  // namespace durvanrules_39_0
