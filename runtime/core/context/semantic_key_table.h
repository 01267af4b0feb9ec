#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "runtime/core/api/meta_data_validierung.h"
#include "runtime/core/ident/internal_identifier.h"

namespace durvanrules_39_0 {

/// Knows which instance of a repeated container carries which semantic key, that is, which value in the container's
/// index field. A `prefix` is the indexes of the instances that enclose the container.
class SemanticKeyTable {
public:
    /// From the normalized key to the instance.
    using Keys = std::map<std::string, Index>;

    explicit SemanticKeyTable(const IMetaDataValidierung& meta) : meta_(meta) {}

    /// Learns from a valid value of any field, or from a container instance.
    void noteValue(const FieldRecord& field, IndexSpan indexes, std::string_view konvertiert);

    /// The instance that carries `key`, or `unresolvedIndex`.
    Index lookup(const std::string& containerPath, const Indexes& prefix, std::string_view key) const;

    /// Null when no instance there carries a key.
    const Keys* keysAt(const std::string& containerPath, const Indexes& prefix) const;

    /// The form in which a field's values are compared as keys: a number loses the zeros that say nothing.
    std::string normalize(std::string_view uniqueName, std::string_view value) const;

    /// The unique name of the container's index field; empty unless it has exactly one.
    std::string indexFieldName(std::string_view containerPath) const;

    /// The index fields that take their format's default value: those that may be left out, and were, in the only
    /// instance of their container. Answers once; it forgets the instances met so far.
    std::set<RtInternalIdentifier> missingDefaults();

    void noteInvalidIndexField(const RtInternalIdentifier& id);

    /// Whether the index field failed the formal check in any instance under the prefix of `id`.
    bool isInvalidIndexField(const RtInternalIdentifier& id) const;

private:
    using NameAndPrefix = std::pair<std::string, Indexes>;

    /// The paths of the index fields of a container and of those above it.
    const std::set<std::string>& indexFieldPaths(const std::string& containerPath);

    const IMetaDataValidierung& meta_;
    std::map<NameAndPrefix, Keys> keysByContainer_;
    std::map<NameAndPrefix, std::set<Index>> instancesByIndexField_;
    std::map<std::string, std::set<std::string>> indexFieldPaths_;
    std::set<NameAndPrefix> invalidIndexFields_;
};

/// The value that an index field takes when it is left out; empty when its format has none.
std::string_view defaultIndexValue(const FieldRecord& field);

}  // namespace durvanrules_39_0
