/*
 * Finds containers that changed as a whole, working from the innermost outwards. Each changed
 * field is filed under its container instance, and a container's instances are then tested against
 * the list of its elements. Complete rows are collapsed into one pattern where all are present. A
 * container that is complete in all its rows is filed as a member of its own parent, so that
 * completeness can climb level by level.
 */
#include "runtime/core/run/container_relevance.h"

#include <algorithm>
#include <functional>
#include <map>
#include <utility>

namespace durvanrules_39_0 {
namespace {

using Identifiers = std::set<RtInternalIdentifier>;

// For each instance of one container, its changed fields and children.
using Members = std::map<RtInternalIdentifier, Identifiers>;

// By container path, backwards: a container comes after all that lie in it, and so is examined once, complete.
using Groups = std::map<std::string, Members, std::greater<>>;

void addToItsContainer(Groups& groups, const RtInternalIdentifier& member, const IMetaDataValidierung& meta) {
    // A member for which there is no container identifier is at the top and is not filed, which
    // ends the climb.
    if (const auto container = containerIdentifier(member, meta.getPfadName(member.getPath()))) {
        groups[container->getPath()][*container].insert(member);
    }
}

// Only paths are compared, since the members were already filed under one instance. An empty
// element list counts as covered.
bool covers(const Identifiers& members, const std::set<std::string>& elements) {
    return std::ranges::all_of(elements, [&members](const std::string& element) {
        return std::ranges::find(members, element, &RtInternalIdentifier::getPath) != members.end();
    });
}

// The instances that remain when each must agree with a member of that name.
Identifiers narrowBy(const Identifiers& instances, const Identifiers& members, const std::string& element) {
    // One instance can yield several results, one for each member it agrees with. If no member has
    // the element's path, the result is empty.
    Identifiers narrowed;
    for (const RtInternalIdentifier& member : members) {
        if (member.getPath() != element) {
            continue;
        }
        for (const RtInternalIdentifier& instance : instances) {
            if (const std::optional<RtInternalIdentifier> filled = instantiate(instance, member)) {
                narrowed.insert(*filled);
            }
        }
    }
    return narrowed;
}

Identifiers wholeInstances(const Members& group, const std::set<std::string>& elements) {
    Identifiers whole;
    Identifiers others;
    Identifiers membersOfOthers;
    for (const auto& [instance, members] : group) {
        if (covers(members, elements)) {
            whole.insert(instance);
        } else {
            others.insert(instance);
            membersOfOthers.insert(members.begin(), members.end());
        }
    }
    // A member with a wildcard can complete an instance under which it was not filed.
    for (const std::string& element : elements) {
        // Each round starts from the survivors of the last, so what remains agrees with a member
        // for every element. One element without a match empties the set for good.
        others = narrowBy(others, membersOfOthers, element);
    }
    whole.merge(others);
    return whole;
}

// With maxRows 3, the rows {1,1}, {1,2} and {1,3} share the key {1,any} and become that one
// pattern; with only two of them present, both stay as they are. Rows above maxRows are left out
// of the count and the result. Every instance needs at least one index, because the last one is
// taken as its row.
Identifiers collapseRows(Identifiers whole, const std::string& path, Index maxRows) {
    if (whole.size() <= 1 || maxRows <= 1) {
        return whole;
    }
    Identifiers collapsed;
    std::map<Indexes, Identifiers> tables;
    for (const RtInternalIdentifier& instance : whole) {
        const Index row = instance.getIndexes().back();
        if (row == anyIndex) {
            collapsed.insert(instance);
        } else if (row <= maxRows) {
            tables[copyWithIndex(instance, instance.getIndexes().size() - 1, anyIndex).getIndexes()].insert(instance);
        }
    }
    for (auto& [allRows, instances] : tables) {
        if (std::ssize(instances) >= maxRows) {
            collapsed.emplace(path, allRows, noLevel);
        } else {
            collapsed.merge(instances);
        }
    }
    return collapsed;
}

}  // namespace

PatternsByPath whollyChangedContainers(const Identifiers& fields, const IMetaDataValidierung& meta) {
    Groups groups;
    for (const RtInternalIdentifier& field : fields) {
        addToItsContainer(groups, field, meta);
    }
    PatternsByPath result;
    while (!groups.empty()) {
        // Extracting the node keeps its key and members alive while the loop below files new
        // members in `groups`. Those go to a parent path, which sorts later in this backward order
        // and is therefore still to come.
        const Groups::node_type group = groups.extract(groups.begin());
        const std::string& path = group.key();
        const Index maxRows = meta.getContainerMaxIndices(path).back();
        for (const auto& instance :
             collapseRows(wholeInstances(group.mapped(), meta.getElemente(path)), path, maxRows)) {
            result[path].insert(instance);
            const Index row = instance.getIndexes().back();
            // Only a container complete in all its rows counts for its parent: a wildcard row, or
            // row 1 where there is just one. Row 2 of 5 enters the result but does not climb.
            if (row == anyIndex || (row == 1 && maxRows <= 1)) {
                addToItsContainer(groups, instance, meta);
            }
        }
    }
    return result;
}

}  // namespace durvanrules_39_0
