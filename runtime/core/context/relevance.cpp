/*
 * Derives relevance patterns for the containers around a field from the field's own identifier.
 */
#include "runtime/core/context/relevance.h"

#include "runtime/core/text/paths.h"

namespace durvanrules_39_0 {

void Relevance::addRelevantWithContainers(const RtInternalIdentifier& id, std::string_view fieldPath,
                                          bool firstIndexOnly) {
    // Depth 1 keeps at most two indexes, or one under firstIndexOnly.
    for (std::int32_t depth = 0; depth < pathDepth(fieldPath); ++depth) {
        addRelevantPattern({std::string(pathPrefix(fieldPath, depth)),
                            clampedSubVector(id.getIndexes(), 0, firstIndexOnly ? 1 : depth + 1), id.getNumber()});
    }
}

}  // namespace durvanrules_39_0
