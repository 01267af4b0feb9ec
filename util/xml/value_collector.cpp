/*
 * Matches the elements and attributes reported by the parse against a tree of query nodes and
 * files their values as nested records. An element is offered when it ends, so the fields of a
 * record arrive before the record's own value. The first field therefore opens a row through
 * `ensureRecord`, and `keep` closes it when the enclosing element matches. Once values are kept
 * and every limit is reached, `done_` tells the parse to stop.
 */
#include "util/xml/value_collector.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace kalvo::util::xml {
namespace {

constexpr std::size_t unlimited = std::numeric_limits<std::size_t>::max();

}  // namespace

ValueCollector::QueryMatchNode::QueryMatchNode(const XmlQueryNode& query, XmlPath absolutePath,
                                               QueryMatchNode* parentNode, std::size_t columnInParent)
    : path(std::move(absolutePath)),
      key(std::make_shared<const std::string>(query.getName())),
      limit(query.getLimit() < 0 || path.isEmpty() ? unlimited : static_cast<std::size_t>(query.getLimit())),
      parent(parentNode),
      column(columnInParent) {
    for (const XmlQueryNode& child : query.getChildren()) {
        children.push_back(
            std::make_unique<QueryMatchNode>(child, concat(path, XmlPath(child.getName())), this, children.size()));
    }
}

// Nothing is collected below a full node, so its children need not be asked. A node without a path has no values of
// its own.
bool ValueCollector::QueryMatchNode::allLimitsReached() const {
    return path.isEmpty() ? std::ranges::all_of(children, &QueryMatchNode::allLimitsReached) : isFull();
}

bool ValueCollector::QueryMatchNode::hasLimitsThroughout() const {
    // A single unlimited node, however deep, rules out the early stop by limits. The root passes
    // because its path is empty.
    return (path.isEmpty() || limit != unlimited) &&
           std::ranges::all_of(children, &QueryMatchNode::hasLimitsThroughout);
}

// A path matches an attribute only when it ends in an attribute step, or in a descendant step as "/r//" does.
bool ValueCollector::QueryMatchNode::canMatchAttributes() const {
    const bool ownPathCan = !path.isEmpty() && path.steps().back().kind != StepKind::Element;
    return ownPathCan || std::ranges::any_of(children, &QueryMatchNode::canMatchAttributes);
}

// The pointer stays valid while rows are added: that moves the rows, but not the records in them.
XmlValueRecord& ValueCollector::QueryMatchNode::ensureRecord() {
    if (record == nullptr) {
        // Must be asked before the parent's `ensureRecord`, which sets that pointer. Null means
        // that the parent's last occurrence has ended, so this field belongs in a new row.
        const bool opensOccurrence = parent->record == nullptr;
        XmlValueRecord& above = parent->ensureRecord();
        if (opensOccurrence || above.rows.empty()) {
            above.rows.emplace_back(parent->children.size());
        }
        // Compares the texts, not the pointers, so two children of the same name list their key
        // once.
        if (std::ranges::none_of(above.childKeys, [this](const auto& known) { return *known == *key; })) {
            above.childKeys.push_back(key);
        }
        record = &above.rows.back()[column];
        record->key = key;
    }
    return *record;
}

void ValueCollector::QueryMatchNode::endOccurrence() {
    // Makes the next field open a new row. The node's own count stays, while those of its
    // descendants restart: with limit 2 on a record and 1 on its field, each of the two records
    // keeps its own first field.
    record = nullptr;
    for (const auto& child : children) {
        child->kept = 0;
        child->endOccurrence();
    }
}

// `root_` must be initialised before the two flags, which are computed from its finished tree.
ValueCollector::ValueCollector(std::string_view text, const XmlQueryNode& query, std::string_view stopPath)
    : attributeOuterSpan_(text.substr(0, 0)),
      stopPath_(stopPath),
      root_(query, XmlPath(), nullptr, 0),
      stopWhenAllFound_(root_.hasLimitsThroughout()),
      wantsAttributes_(root_.canMatchAttributes()) {
    // Ends the recursion of `ensureRecord`, which would otherwise follow the root's null parent.
    root_.record = &rootRecord_;
}

bool ValueCollector::elementStarted(const XmlPath& path) {
    // Overwrites what `offer` has set, so `isDone` has to be asked before the next element starts.
    done_ = matchesFully(stopPath_, path);
    return wantsAttributes_ && !done_;
}

void ValueCollector::attributeFound(const XmlPath& path, ValueSpan value, const NamespaceMap& namespaces) {
    offer({path, value, attributeOuterSpan_, namespaces});
}

void ValueCollector::elementEnded(const XmlPath& path, ValueSpan content, ValueSpan markup,
                                  const NamespaceMap& namespaces) {
    offer({path, content, markup, namespaces});
}

XmlValueRecord::Row ValueCollector::takeColumns() {
    // The root's record never has more than one row, since its pointer stays set and a row is
    // added only when there is none.
    return rootRecord_.rows.empty() ? XmlValueRecord::Row() : std::move(rootRecord_.rows.front());
}

void ValueCollector::offer(const Occurrence& occurrence) {
    // Limits can only be newly reached when something was kept, so the tree is not walked for
    // other occurrences.
    if (collectValue(root_, occurrence) && stopWhenAllFound_ && root_.allLimitsReached()) {
        done_ = true;
    }
}

bool ValueCollector::collectValue(QueryMatchNode& node, const Occurrence& occurrence) {
    bool keptAny = false;
    // Goes on after a match, so that several children can keep the same occurrence.
    for (const auto& child : node.children) {
        const PathMatch found = match(child->path, occurrence.path);
        if (found == PathMatch::Full) {
            keptAny |= keep(*child, occurrence);
        } else if (found == PathMatch::Prefix && !child->isFull()) {
            keptAny |= collectValue(*child, occurrence);
        }
    }
    return keptAny;
}

bool ValueCollector::keep(QueryMatchNode& node, const Occurrence& occurrence) {
    // Comes before the limit check, so a matched node with limit 0 still gets a record with its
    // key, though no values.
    XmlValueRecord& record = node.ensureRecord();
    if (node.isFull()) {
        return false;
    }
    record.values.push_back(occurrence.value);
    record.namespaces.push_back(occurrence.namespaces);
    record.outerSpans.push_back(occurrence.outerSpan);
    ++node.kept;
    // A node without children keeps its record pointer, and further values join the same record
    // until the parent's occurrence ends.
    if (!node.children.empty()) {
        // An occurrence without any of its fields has opened no row yet.
        if (record.rows.size() < record.values.size()) {
            record.rows.emplace_back(node.children.size());
        }
        node.endOccurrence();
    }
    return true;
}

}  // namespace kalvo::util::xml
