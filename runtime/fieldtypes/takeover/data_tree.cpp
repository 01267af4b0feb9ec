/*
 * Turns flat entries into nested group instances and back. For each entry, groupOf descends along
 * the indexes and creates the instances it does not find; then the value is stored as a field or
 * as the text of a container. Writing recurses through the levels and rebuilds the identifiers
 * from the instance numbers on the way, with paths in map order and instances in the order in
 * which they first appeared.
 */
#include "runtime/fieldtypes/takeover/data_tree.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/core/facades/daten_impl.h"
#include "runtime/core/text/paths.h"

namespace durvanrules_39_0 {
namespace {

// The reference points into a vector, so adding another instance to the same group can invalidate
// it.
DataGroupNode& instanceIn(TreeLevel& level, std::string_view path, Index number) {
    std::vector<DataGroupNode>& instances = level[std::string(path)];
    const auto found = std::ranges::find(instances, number, &DataGroupNode::number);
    return found != instances.end() ? *found : instances.emplace_back(DataGroupNode{.number = number});
}

/// The instance that all indexes but the last lead to.
DataGroupNode& groupOf(const std::string& path, const Indexes& indexes, TreeLevel& root) {
    // The last index does not count towards the group, so {1} throws; so does {1, 1, 1} for a path
    // with two slashes.
    if (indexes.size() < 2 || std::ssize(indexes) > countSlashes(path)) {
        throw std::runtime_error("Entity '" + path + "' has no group to be sorted in.");
    }
    DataGroupNode* group = &instanceIn(root, pathPrefix(path, 0), indexes[0]);
    // For {1, 2, 1} this goes from instance 1 to its inner instance 2 and stops before the last
    // index.
    for (int depth = 1; depth + 1 < std::ssize(indexes); ++depth) {
        group = &instanceIn(group->subgroups, pathPrefix(path, depth), indexes[depth]);
    }
    return *group;
}

/// False when the tree has no place for the entry.
bool insert(const IIdentifier& entry, const std::string& value, const IMetaDataValidierung& meta, TreeLevel& root) {
    const std::string& name = entry.getName();
    const Indexes& indexes = entry.getIndexes();
    if (entry.getNumber() != noLevel) {
        return false;
    }
    if (const FieldRecord* field = meta.findField(name)) {
        // A second value for the same path in one instance is not stored, and the false answer
        // makes buildTree give up the whole tree.
        return groupOf(field->path, indexes, root).fields.try_emplace(field->path, DataFieldNode{name, value}).second;
    }
    if (!meta.isContainer(name)) {
        throw std::runtime_error("Entity '" + name + "' was not found in the generated code.");
    }
    TreeLevel& level = groupOf(name, indexes, root).subgroups;
    // A container's last index is its own instance number; a repeated entry replaces the text.
    instanceIn(level, name, indexes.back()).text = value;
    return true;
}

Indexes appended(Indexes indexes, Index last) {
    indexes.push_back(last);
    return indexes;
}

void write(const TreeLevel& level, const Indexes& above, IDaten& daten) {
    for (const auto& [path, instances] : level) {
        for (const DataGroupNode& instance : instances) {
            const Indexes indexes = appended(above, instance.number);
            // A group without text gets no entry of its own, but its fields and subgroups are
            // still written.
            if (!instance.text.empty()) {
                daten.addWert(RtExternalIdentifier(path, indexes), instance.text);
            }
            for (const auto& field : instance.fields) {
                daten.addWert(RtExternalIdentifier(field.second.name, appended(indexes, 1)), field.second.value);
            }
            write(instance.subgroups, indexes, daten);
        }
    }
}

}  // namespace

std::optional<TreeLevel> buildTree(const IDaten& daten, const IMetaDataValidierung& meta) {
    TreeLevel root;
    for (const auto entry = daten.createIterator(); entry->hasNext(); entry->next()) {
        if (!insert(entry->getIdentifier(), entry->getWert(), meta, root)) {
            return std::nullopt;
        }
    }
    return root;
}

std::unique_ptr<IDaten> writeTree(const TreeLevel& root) {
    auto daten = std::make_unique<DatenImpl>();
    write(root, {}, *daten);
    return daten;
}

}  // namespace durvanrules_39_0
