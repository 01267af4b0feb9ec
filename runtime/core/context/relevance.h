#pragma once

#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "runtime/core/ident/identifier_patterns.h"

namespace durvanrules_39_0 {

/// What a partial check may look at: the changed fields and the containers around them, with renumbered sub-areas.
/// It stays empty, and is never put in force, in a full check.
class Relevance {
public:
    /// Puts the data in force: from now on, whatever it does not cover is not applicable.
    void setRelevanceActive() { active_ = true; }
    bool isRelevanceActive() const { return active_; }

    /// The fields that were checked formally.
    void setRelevantChecked(std::set<RtInternalIdentifier> fields) { checked_ = std::move(fields); }
    const std::set<RtInternalIdentifier>& getRelevantChecked() const { return checked_; }

    void addRelevantPattern(const RtInternalIdentifier& id) { patterns_[id.getPath()].insert(id); }
    const PatternsByPath& getRelevantPatterns() const { return patterns_; }

    /// Adds a pattern for every container above the field, whose whole path is `fieldPath`. `firstIndexOnly` is for
    /// data kinds whose groups add no index level.
    void addRelevantWithContainers(const RtInternalIdentifier& id, std::string_view fieldPath, bool firstIndexOnly);

    /// The container instances that count as changed as a whole.
    void setRelevantContainers(PatternsByPath containers) { containers_ = std::move(containers); }
    const PatternsByPath& getRelevantContainers() const { return containers_; }

    /// Marks a field as changed in all its sub-areas.
    void markField(const std::string& uniqueName) { markedFields_.insert(uniqueName); }
    bool isMarked(const std::string& uniqueName) const { return markedFields_.contains(uniqueName); }

    /// Whether the changes leave out some sub-areas.
    void setUsbIndexFieldsIncomplete(bool incomplete) { usbIndexFieldsIncomplete_ = incomplete; }
    bool isUsbIndexFieldsIncomplete() const { return usbIndexFieldsIncomplete_; }

private:
    bool active_ = false;
    bool usbIndexFieldsIncomplete_ = false;
    std::set<RtInternalIdentifier> checked_;
    PatternsByPath patterns_;
    PatternsByPath containers_;
    std::set<std::string> markedFields_;
};

}  // namespace durvanrules_39_0
