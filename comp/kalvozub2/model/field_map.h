#pragma once

#include <map>
#include <memory_resource>
#include <string>
#include <unordered_map>

#include "comp/kalvozub2/model/zub_identifier.h"

namespace kalvo::zub2 {

/// The values of a data block in the order of their identifiers. An entry keeps its address until the whole map is
/// assigned to. Inserting takes constant time when identifiers share their path and each field's values arrive in
/// order, however the fields are interleaved; logarithmic time otherwise.
class FieldMap {
public:
    using Entries = std::pmr::map<ZUBIdentifier, std::string>;
    using Iterator = Entries::const_iterator;

    FieldMap() = default;
    FieldMap(const FieldMap& other) { *this = other; }
    FieldMap& operator=(const FieldMap& other);
    ~FieldMap() = default;

    Iterator begin() const { return entries_.begin(); }
    Iterator end() const { return entries_.end(); }
    Iterator find(const ZUBIdentifier& field) const { return entries_.find(field); }
    std::size_t size() const { return entries_.size(); }

    /// The first entry behind all those that have the name of `entry`.
    Iterator nextField(Iterator entry) const;

    /// False, and nothing changes, when the field has a value already.
    bool insert(ZUBIdentifier field, std::string value);

    /// Replaces a value that the field has already.
    void assign(ZUBIdentifier field, std::string value);

private:
    std::pmr::monotonic_buffer_resource arena_;
    Entries entries_{&arena_};
    /// For each shared path, by its address, the entry that was inserted last.
    std::pmr::unordered_map<const std::string*, Iterator> lastInserted_{&arena_};
};

}  // namespace kalvo::zub2
