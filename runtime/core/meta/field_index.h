#pragma once

#include <bit>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/api/field_record.h"

namespace durvanrules_39_0 {

/// Finds fields by one of their texts. It is built at every start of the library, hence one flat array with linear
/// probing in place of a standard map, which allocates for each entry and takes several times the memory.
template <std::string FieldRecord::*text>
class FieldIndex {
public:
    /// Room for at most `capacity` fields.
    explicit FieldIndex(std::size_t capacity) : slots_(std::bit_ceil(2 * capacity + 1)) {}

    /// False, and no change, when another field has the same text. The field must outlive the index.
    bool add(const FieldRecord& field) {
        const FieldRecord*& slot = slots_[positionOf(field.*text)];
        if (slot != nullptr) {
            return false;
        }
        slot = &field;
        return true;
    }

    /// Null when no field has that text.
    const FieldRecord* find(std::string_view key) const { return slots_[positionOf(key)]; }

private:
    /// The slot that holds `key`, or the free one in which it belongs.
    std::size_t positionOf(std::string_view key) const {
        const std::size_t mask = slots_.size() - 1;
        std::size_t position = std::hash<std::string_view>()(key) & mask;
        while (slots_[position] != nullptr && slots_[position]->*text != key) {
            position = (position + 1) & mask;
        }
        return position;
    }

    std::vector<const FieldRecord*> slots_;
};

}  // namespace durvanrules_39_0
