/*
 * Folds the position of each registered value into running maxima and, for each form part, into a
 * map from sub-area to instances. A field's row goes into its own maximum, apart from the bounds
 * of the levels above it. The name queries go through getFormPart, which reports an empty map as
 * null.
 */
#include "runtime/core/context/data_extent.h"

#include <algorithm>

namespace durvanrules_39_0 {

DataExtent::DataExtent(const IMetaDataValidierung& meta) : meta_(meta), formParts_(meta.getFormParts().size()) {}

void DataExtent::registerIdentifier(const FieldRecord& field, const LevelIndexes& position) {
    std::size_t levelsAboveRow = position.size();
    // With position (2, 1, 5) a field records row 5 and bounds 2 and 1; a container, which has no
    // metaFeld, records all three as bounds.
    if (field.metaFeld != nullptr) {
        highestRow_ = std::max(highestRow_, position[--levelsAboveRow]);
    }
    if (levelBounds_.size() < levelsAboveRow) {
        levelBounds_.resize(levelsAboveRow, 1);
    }
    for (std::size_t level = 0; level < levelsAboveRow; ++level) {
        levelBounds_[level] = std::max(levelBounds_[level], position[level]);
    }
    hasUsbField_ = hasUsbField_ || field.maxUsb != noLevel;

    // Consecutive values of one form instance skip the map and set insertions.
    if (field.formPart != lastFormPart_ || position[0] != lastSubArea_ || position[1] != lastInstance_) {
        lastFormPart_ = field.formPart;
        lastSubArea_ = position[0];
        lastInstance_ = position[1];
        formParts_[field.formPart->number][lastSubArea_].insert(lastInstance_);
    }
}

const DataExtent::FormInstances* DataExtent::getFormPart(std::string_view name) const {
    const FormPartRecord* formPart = meta_.findFormPart(name);
    return formPart == nullptr || formParts_[formPart->number].empty() ? nullptr : &formParts_[formPart->number];
}

Index DataExtent::getInstanceCount(std::string_view name, Index subArea) const {
    const FormInstances* formPart = getFormPart(name);
    return formPart != nullptr && formPart->contains(subArea) ? static_cast<Index>(formPart->at(subArea).size()) : 0;
}

Index DataExtent::getMaxOccurrence(std::span<const std::string_view> names) const {
    Index highest = 0;
    for (const std::string_view name : names) {
        if (const FormInstances* formPart = getFormPart(name)) {
            // rbegin needs a non-empty map, which a non-null result guarantees.
            highest = std::max(highest, formPart->rbegin()->first);
        }
    }
    return highest;
}

}  // namespace durvanrules_39_0
