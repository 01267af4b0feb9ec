#include "comp/kalvozub2/model/field_map.h"

#include <iterator>
#include <limits>
#include <utility>

namespace kalvo::zub2 {

FieldMap& FieldMap::operator=(const FieldMap& other) {
    if (this != &other) {
        lastInserted_.clear();
        entries_ = other.entries_;
    }
    return *this;
}

FieldMap::Iterator FieldMap::nextField(Iterator entry) const {
    const std::string& name = entry->first.getName();
    if (++entry == end() || entry->first.getName() != name) {
        return entry;
    }
    // The least identifier of the least name behind this one.
    constexpr Index least = std::numeric_limits<Index>::min();
    return entries_.lower_bound(ZUBIdentifier(name + '\0', {least}, least));
}

bool FieldMap::insert(ZUBIdentifier field, std::string value) {
    const std::string* path = &field.getName();
    const auto last = lastInserted_.find(path);
    const bool knownPath = last != lastInserted_.end();
    const std::size_t sizeBefore = size();
    const Iterator entry =
        entries_.try_emplace(knownPath ? std::next(last->second) : end(), std::move(field), std::move(value));
    if (size() == sizeBefore) {
        return false;
    }
    if (knownPath) {
        last->second = entry;
    } else {
        lastInserted_.emplace(path, entry);
    }
    return true;
}

void FieldMap::assign(ZUBIdentifier field, std::string value) {
    entries_.insert_or_assign(std::move(field), std::move(value));
}

}  // namespace kalvo::zub2
