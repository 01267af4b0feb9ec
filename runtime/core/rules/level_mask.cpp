/*
 * Starts with every level allowed and closes one for good when a relevant field fixes its index;
 * element 0 stands for the sub-area, element k + 1 for index k, and rows are tracked apart.
 */
#include "runtime/core/rules/level_mask.h"

#include <algorithm>

namespace durvanrules_39_0 {

// Every data kind has the levels of the sub-area and of the form instance.
LevelMask::LevelMask(const CheckContext& context) : levels_(2, true) {
    for (const RtInternalIdentifier& id : context.getRelevance().getRelevantChecked()) {
        const FieldRecord& field = context.recordOf(id.getPath());
        IndexSpan indexes = id.getIndexes();
        if (field.metaFeld != nullptr && !indexes.empty()) {
            rows_ = rows_ && (field.maxRows <= 1 || indexes.back() == anyIndex);
            indexes = indexes.first(indexes.size() - 1);
        }
        levels_.resize(std::max(levels_.size(), indexes.size() + 1), true);
        for (std::size_t k = 0; k < std::min(indexes.size(), field.maxIndices.size()); ++k) {
            // Index 2 of at most 3 at k = 1 closes `levels_[2]`; a maximum of 1 leaves nothing
            // unseen.
            if (field.maxIndices[k] > 1 && indexes[k] != anyIndex) {
                levels_[k + 1] = false;
            }
        }
        if (field.maxUsb != noLevel && id.getNumber() != anyIndex) {
            levels_[0] = false;
        }
    }
}

}  // namespace durvanrules_39_0
