/*
 * Builds, from the values passed to noteValue, a map from semantic key to instance for each
 * container and enclosing prefix. Beside it, noteValue collects the instances seen under each
 * index field, whether or not that field was filled. lookup reads the first map, and
 * missingDefaults compares both to find index fields left out. Values must therefore be noted
 * before either is asked.
 */
#include "runtime/core/context/semantic_key_table.h"

#include <algorithm>

#include "runtime/core/api/meta_feld.h"
#include "runtime/core/formats/format_definition.h"
#include "runtime/core/text/paths.h"

namespace durvanrules_39_0 {
namespace {

// The instance of its container and its own row.
constexpr std::size_t ownLevelsOfIndexField = 2;

// Leaves a text that consists of nothing else as it is.
std::string_view withoutTrailing(std::string_view text, char character) {
    const std::size_t last = text.find_last_not_of(character);
    return last == std::string_view::npos ? text : text.substr(0, last + 1);
}

// With a comma as separator, "-007,50" becomes "-7,5" and "7,00" becomes "7". Without a separator
// the trailing zeros count, so "100" stays. When only zeros were there, the result is "0" without
// a sign.
std::string normalizeNumber(std::string_view number, char separator) {
    const bool negative = number.starts_with('-');
    number.remove_prefix(negative ? 1 : 0);
    number.remove_prefix(std::min(number.find_first_not_of('0'), number.size()));
    if (number.find(separator) != std::string_view::npos) {
        number = withoutTrailing(withoutTrailing(number, '0'), separator);
    }
    return number.empty() ? "0" : std::string(negative ? "-" : "").append(number);
}

}  // namespace

void SemanticKeyTable::noteValue(const FieldRecord& field, IndexSpan indexes, std::string_view konvertiert) {
    // The last index is the row and the one before it the instance: (1, 3, 1) records instance 3
    // under prefix (1). If two instances under one prefix carry the same key, the later one noted
    // replaces the earlier.
    if (field.traits->indexField && indexes.size() >= ownLevelsOfIndexField) {
        Keys& keys = keysByContainer_[{parentPath(field.path), withoutLast(indexes, ownLevelsOfIndexField)}];
        keys[normalize(field.uniqueName, konvertiert)] = indexes[indexes.size() - ownLevelsOfIndexField];
    }
    // A container instance counts for its own index fields, a field for those of its parent. This
    // is how an instance becomes known although its index field has no value.
    const std::string containerPath = meta_.isContainer(field.path) ? field.path : parentPath(field.path);
    for (const std::string& indexFieldPath : indexFieldPaths(containerPath)) {
        // The depth of the index field's path tells which index is its container's instance. At
        // depth 2 that is indexes[1], with indexes[0] as the prefix; positions too short to have
        // it are skipped.
        const std::ptrdiff_t level = pathDepth(indexFieldPath) - 1;
        if (level < std::ssize(indexes)) {
            instancesByIndexField_[{indexFieldPath, clampedSubVector(indexes, 0, level)}].insert(indexes[level]);
        }
    }
}

Index SemanticKeyTable::lookup(const std::string& containerPath, const Indexes& prefix, std::string_view key) const {
    const Keys* keys = keysAt(containerPath, prefix);
    if (keys == nullptr) {
        return unresolvedIndex;
    }
    // The key gets the same normalization as the stored ones, so a numeric "07" finds an instance
    // noted as "7".
    const auto entry = keys->find(normalize(indexFieldName(containerPath), key));
    return entry == keys->end() ? unresolvedIndex : entry->second;
}

const SemanticKeyTable::Keys* SemanticKeyTable::keysAt(const std::string& containerPath, const Indexes& prefix) const {
    const auto entry = keysByContainer_.find({containerPath, prefix});
    return entry == keysByContainer_.end() ? nullptr : &entry->second;
}

std::string SemanticKeyTable::normalize(std::string_view uniqueName, std::string_view value) const {
    const IFormatDefinition* format = meta_.getFormatDefinition(uniqueName);
    // An empty value must stay empty here, since normalizeNumber would turn it into "0".
    if (value.empty() || format == nullptr || format->getTyp() != FormatTyp::Zahl) {
        return std::string(value);
    }
    return normalizeNumber(value, meta_.getDezimaltrenner());
}

std::string SemanticKeyTable::indexFieldName(std::string_view containerPath) const {
    const std::vector<const IMetaFeld*>& fields = meta_.getContainerIndexFields(containerPath);
    return fields.size() == 1 ? fields.front()->getRecord().uniqueName : std::string();
}

std::set<RtInternalIdentifier> SemanticKeyTable::missingDefaults() {
    std::set<RtInternalIdentifier> missing;
    // Taking the map out leaves the member empty, which is why a second call finds nothing.
    for (const auto& [place, instances] : std::exchange(instancesByIndexField_, {})) {
        const auto& [path, prefix] = place;
        const FieldRecord& field = meta_.getMetaFeld(path)->getRecord();
        if (instances.size() == 1 && keysAt(parentPath(path), prefix) == nullptr && !defaultIndexValue(field).empty() &&
            !field.traits->explicitlyMandatory) {
            Indexes indexes = prefix;
            indexes.push_back(*instances.begin());
            // The default goes into row 1 of the sole instance.
            indexes.push_back(1);
            missing.emplace(field.uniqueName, std::move(indexes), noLevel);
        }
    }
    indexFieldPaths_.clear();
    return missing;
}

void SemanticKeyTable::noteInvalidIndexField(const RtInternalIdentifier& id) {
    // Instance and row are cut off, so one failure marks the field for all instances under the
    // same prefix.
    invalidIndexFields_.emplace(id.getPath(), withoutLast(id.getIndexes(), ownLevelsOfIndexField));
}

bool SemanticKeyTable::isInvalidIndexField(const RtInternalIdentifier& id) const {
    return invalidIndexFields_.contains({id.getPath(), withoutLast(id.getIndexes(), ownLevelsOfIndexField)});
}

const std::set<std::string>& SemanticKeyTable::indexFieldPaths(const std::string& containerPath) {
    const auto [entry, isNew] = indexFieldPaths_.try_emplace(containerPath);
    // The reference stays valid while the recursion adds the parents, because std::map does not
    // move its entries.
    std::set<std::string>& paths = entry->second;
    if (isNew && !containerPath.empty()) {
        // Starts from the parent's finished set; the empty path ends the recursion with an empty
        // set.
        paths = indexFieldPaths(parentPath(containerPath));
        for (const IMetaFeld* field : meta_.getContainerIndexFields(containerPath)) {
            paths.insert(field->getRecord().path);
        }
    }
    return paths;
}

std::string_view defaultIndexValue(const FieldRecord& field) {
    // The pointer form of any_cast yields null for a value of another type instead of throwing.
    const auto* value = boost::any_cast<std::string>(&field.format->getWert(IMetaFeld::KEY_SValue));
    return value == nullptr ? std::string_view{} : *value;
}

}  // namespace durvanrules_39_0
