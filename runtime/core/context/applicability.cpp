/*
 * Decides whether a rule may look at an instance by combining the marks of the formal check with
 * the reach of a partial check, and follows a semantic key through each identifier that its
 * resolution depends on.
 */
#include "runtime/core/context/applicability.h"

namespace durvanrules_39_0 {
namespace {

// Whether an instance whose key the run does not know might be the one that was looked for.
bool mayHideKey(const RtInternalIdentifier& indexField, const CheckContext& context) {
    if (context.isInvalidIndexField(indexField)) {
        return true;
    }
    const Relevance& relevance = context.getRelevance();
    if (!relevance.isRelevanceActive()) {
        return false;
    }
    // The container's own level is the last but one, since `indexFieldIdentifier` appends a 1 for
    // the field: {2, semanticIndex, 1} becomes {2, anyIndex, 1}. Unless the changes cover the
    // field in all instances, the key may stand in one that the run left out.
    const RtInternalIdentifier inAllInstances = copyWithIndex(indexField, indexField.getIndexes().size() - 2, anyIndex);
    return !matchesAny(relevance.getRelevantPatterns(), inAllInstances);
}

}  // namespace

bool inRun(const RtInternalIdentifier& id, const CheckContext& context, bool strict) {
    if (context.isInvalid(id, strict)) {
        return false;
    }
    const Relevance& relevance = context.getRelevance();
    if (!relevance.isRelevanceActive()) {
        return true;
    }
    const bool needsWholeContainer = strict && id.getPath().find('/') != std::string::npos;
    return matchesAny(relevance.getRelevantPatterns(), id) &&
           (!needsWholeContainer || matchesAny(relevance.getRelevantContainers(), id));
}

bool applicable(const RtInternalIdentifier& id, const CheckContext& context, bool strict) {
    const SemanticIndexSpec& spec = id.getSpec();
    if (spec.isNone()) {
        return inRun(id, context, strict);
    }
    if (spec.isIdentifier() && !inRun(spec.getIdentifier(), context, strict)) {
        return false;
    }
    const RtInternalIdentifier indexField = context.indexFieldIdentifier(id);
    if (!inRun(indexField, context, strict)) {
        return false;
    }
    const RtInternalIdentifier resolved = context.resolve(id);
    // An unresolved key alone does not rule the identifier out. It does so when the key may merely
    // be hidden, because absence would then prove nothing.
    return !(isUnresolved(resolved.getIndexes()) && mayHideKey(indexField, context)) &&
           inRun(resolved, context, strict);
}

}  // namespace durvanrules_39_0
