/*
 * Turns the changed names of a context into field patterns and files them in its Relevance.
 * collectRelevantFields resolves each name to a field, or expands a container down through its
 * children, gathering patterns in a set. storeRelevance takes that set, renumbers it, and feeds
 * every pattern to the Relevance. On the way it folds the patterns of one path into a single wider
 * one, which is what the caller gets back.
 */
#include "runtime/core/run/changed_fields.h"

#include <utility>

#include "runtime/core/run/container_relevance.h"

namespace durvanrules_39_0 {
namespace {

// Where field names are unique, groups add no level: a field has its form instance and its row.
constexpr std::size_t levelsOfUniqueField = 2;

class RelevantFields {
public:
    explicit RelevantFields(CheckContext& context) : context_(context), meta_(context.getMetaData()) {}

    void addChanged(const IIdentifier& changed) {
        if (const FieldRecord* field = meta_.findField(changed.getName())) {
            addField(*field, changed.getIndexes(), changed.getNumber());
        } else if (meta_.isContainer(changed.getName())) {
            addContainer(changed.getName(), changed.getIndexes(), changed.getNumber());
        } else {
            context_.recordUnknown(changed);
        }
    }

    // Empties the collector by moving the set out, so it is called once, after the last
    // addChanged.
    std::set<RtInternalIdentifier> take() { return std::move(fields_); }

private:
    void addField(const FieldRecord& field, const Indexes& indexes, Index number) {
        // A list shorter than maxIndices is accepted; an empty or longer one is dropped without
        // being recorded anywhere.
        if (indexes.empty() || indexes.size() > field.maxIndices.size()) {
            return;
        }
        fields_.emplace(field.uniqueName, indexes, number);
        if (number == anyIndex) {
            context_.getRelevance().markField(field.uniqueName);
        }
    }

    void addContainer(const std::string& path, const Indexes& indexes, Index number) {
        // With unique names the length asked for is two at every depth. Otherwise it is one more
        // than the container's own, so a container at {3} asks for two levels and its child, given
        // that result, for three.
        const Indexes inner =
            subVector(indexes, 0, meta_.isFeldnamenEindeutig() ? levelsOfUniqueField : indexes.size() + 1);
        for (const std::string& name : meta_.getFelder(path)) {
            addField(context_.recordOf(name), inner, number);
        }
        for (const std::string& child : meta_.getKindContainer(path)) {
            addContainer(child, inner, number);
        }
    }

    CheckContext& context_;
    const IMetaDataValidierung& meta_;
    std::set<RtInternalIdentifier> fields_;
};

// The numbers of all fields are pooled: with maxUsb 3, one field at 1 and 2 and another at 3 count
// as full coverage. A single wildcard number is enough by itself.
bool coversAllSubAreas(const std::set<RtInternalIdentifier>& fields, Index maxUsb) {
    std::set<Index> numbers;
    for (const RtInternalIdentifier& field : fields) {
        numbers.insert(field.getNumber());
    }
    return numbers.contains(anyIndex) || std::ssize(numbers) == maxUsb;
}

// Puts `anyIndex` wherever the two differ.
void widen(RtInternalIdentifier& pattern, const RtInternalIdentifier& other) {
    // The pattern keeps its length: {1,2} widened by {1,3} becomes {1,any}, and a position that
    // the other lacks becomes a wildcard too.
    Indexes indexes = pattern.getIndexes();
    for (std::size_t k = 0; k < indexes.size(); ++k) {
        if (k >= other.getIndexes().size() || indexes[k] != other.getIndexes()[k]) {
            indexes[k] = anyIndex;
        }
    }
    pattern.setIndexes(std::move(indexes));
    if (pattern.getNumber() != other.getNumber()) {
        pattern.setNumber(anyIndex);
    }
}

}  // namespace

std::set<RtInternalIdentifier> collectRelevantFields(CheckContext& context) {
    RelevantFields relevant(context);
    for (const IIdentifier* changed : sortedIdentifiers(context.getGeaenderteFelder())) {
        relevant.addChanged(*changed);
    }
    return relevant.take();
}

ChangedFieldsByPath storeRelevance(CheckContext& context, const std::set<RtInternalIdentifier>& relevant,
                                   Index maxUsb) {
    std::set<RtInternalIdentifier> fields;
    for (const RtInternalIdentifier& field : relevant) {
        // Renumbering can make two patterns equal, so the results go into a new set, which keeps
        // one of them.
        fields.insert(context.renumber(field));
    }

    const IMetaDataValidierung& meta = context.getMetaData();
    Relevance& relevance = context.getRelevance();
    ChangedFieldsByPath byPath;
    for (const RtInternalIdentifier& field : fields) {
        const std::string& path = meta.getPfadName(field.getPath());
        relevance.addRelevantPattern(field);
        relevance.addRelevantWithContainers(field, path, meta.isFeldnamenEindeutig());
        // The first field of a path becomes its pattern, and widening it by itself changes
        // nothing; each later field of that path can only make it wider.
        widen(byPath.try_emplace(path, field).first->second, field);
    }
    if (!meta.isFeldnamenEindeutig()) {
        relevance.setRelevantContainers(whollyChangedContainers(fields, meta));
    }
    // This must come before the next statement, which moves `fields` away.
    relevance.setUsbIndexFieldsIncomplete(maxUsb != noLevel && !coversAllSubAreas(fields, maxUsb));
    relevance.setRelevantChecked(std::move(fields));
    return byPath;
}

}  // namespace durvanrules_39_0
