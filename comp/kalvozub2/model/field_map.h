#pragma once

#include <list>
#include <map>
#include <memory_resource>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "comp/kalvozub2/model/zub_identifier.h"

namespace kalvo::zub2 {

/// The values of a data block in the order of their identifiers. An entry keeps its address until the whole map is
/// assigned to. Inserting takes constant time when identifiers share their path and each field's values arrive in
/// order, however the fields are interleaved; logarithmic time otherwise.
class FieldMap {
public:
    using Entries = std::pmr::list<std::pair<const ZUBIdentifier, std::string>>;
    using Iterator = Entries::const_iterator;

    FieldMap() = default;
    FieldMap(const FieldMap& other) { *this = other; }
    FieldMap& operator=(const FieldMap& other);
    ~FieldMap() = default;

    Iterator begin() const { return entries_.begin(); }
    Iterator end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    Iterator find(const ZUBIdentifier& field) const;

    /// The first entry behind all those that have the name of `entry`.
    Iterator nextField(Iterator entry) const { return columns_.at(entry->first.getName()).end(); }

    /// False, and nothing changes, when the field has a value already.
    bool insert(ZUBIdentifier field, std::string value) { return emplace(field, value).second; }

    /// Replaces a value that the field has already.
    void assign(ZUBIdentifier field, std::string value);

private:
    using Position = Entries::iterator;

    struct ByIdentifier {
        using is_transparent = void;

        bool operator()(Position a, Position b) const { return a->first < b->first; }
        bool operator()(Position a, const ZUBIdentifier& b) const { return a->first < b; }
    };

    /// Finds the entries of one name, of which there is at least one.
    struct Column {
        std::pmr::vector<Position> appended;  ///< Each was the last when it came, so they are in order.
        std::pmr::set<Position, ByIdentifier> others;

        Position end() const { return std::next(appended.back()); }

        /// The first entry that is not before `field`, which must not lie behind them all.
        Position lowerBound(const ZUBIdentifier& field) const;
    };

    /// Moves from its arguments only when it inserts.
    std::pair<Position, bool> emplace(ZUBIdentifier& field, std::string& value);
    Position emplaceFirstOfName(ZUBIdentifier& field, std::string& value);
    Column* findColumn(const std::string& name);

    std::pmr::monotonic_buffer_resource arena_;
    Entries entries_{&arena_};
    std::pmr::map<std::string_view, Column> columns_{&arena_};
    /// The same by the address of the key, which identifiers that share their path find without comparing texts.
    std::pmr::unordered_map<const std::string*, Column*> columnsByAddress_{&arena_};
};

}  // namespace kalvo::zub2
