#pragma once

#include <algorithm>
#include <memory_resource>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/core/api/field_record.h"
#include "runtime/core/ident/levels.h"
#include "runtime/core/values/rational_number.h"

namespace durvanrules_39_0 {

/// What a run knows of one row of a field: a value, a mark that a value failed the formal check, or both.
/// Packed into 32 bytes, because fresh memory is much of what checking a large declaration costs.
struct StoredRow {
    static constexpr std::uint32_t maxTextSize = (1U << 29U) - 1;

    Index row = 0;
    std::uint32_t filled : 1 = false;
    std::uint32_t invalid : 1 = false;
    std::uint32_t parsed : 1 = false;  ///< `number` holds the converted text, as it does for every number format.
    std::uint32_t textSize : 29 = 0;
    const char* text = nullptr;
    RationalNumber number{};

    /// The value in the declaration's own form.
    std::string_view converted() const { return {text, textSize}; }
};

/// The stored rows of one field that agree in all other levels, in ascending order. Never empty.
struct RowBlock {
    LevelIndexes key{};  ///< The sub-area number and the indexes above the row.
    std::vector<StoredRow> rows{};

    /// The stored rows from `row` on.
    std::span<const StoredRow> from(Index row) const {
        // Rows mostly come without gaps, which puts each at its distance from the first.
        const auto distance = static_cast<std::size_t>(std::int64_t{row} - rows.front().row);
        if (distance < rows.size() && rows[distance].row == row) {
            return {rows.data() + distance, rows.size() - distance};
        }
        return {std::ranges::lower_bound(rows, row, {}, &StoredRow::row), rows.end()};
    }
};

/// The values of one data block by field number, sub-area and row. It grows with what is stored, not with the indexes.
///
/// Fill it in any order, then `sort` it, then read. A position has at least two levels, the sub-area number and the
/// row.
class ValueStore {
public:
    explicit ValueStore(std::size_t fieldCount) : fields_(fieldCount) {}

    /// Stores copies of the texts. Of several values at one position, the first stays.
    void addValue(const FieldRecord& field, const LevelIndexes& position, std::string_view given,
                  std::string_view converted);
    void addInvalidMark(const FieldRecord& field, const LevelIndexes& position);

    /// Costs next to nothing for a field whose rows were added in order.
    void sort();

    /// Null when nothing is stored there.
    const StoredRow* find(const FieldRecord& field, IndexSpan position) const;

    /// The value of a stored row as it was given.
    std::string_view givenText(const StoredRow& row) const;

    /// The field's blocks in the order of their keys.
    std::span<const RowBlock> blocksOf(const FieldRecord& field) const {
        const auto number = static_cast<std::size_t>(field.number);
        return number < fields_.size() ? fields_[number].blocks : std::span<const RowBlock>{};
    }

    /// The first of `blocks`, which must not be empty, whose key is not less than `key`; null when there is none.
    static const RowBlock* seek(std::span<const RowBlock> blocks, const LevelIndexes& key) {
        // Sub-areas mostly come without gaps and with one block each.
        const auto distance = static_cast<std::size_t>(std::int64_t{key[0]} - blocks.front().key[0]);
        if (distance < blocks.size() && blocks[distance].key == key) {
            return &blocks[distance];
        }
        const auto block = std::ranges::lower_bound(blocks, key, {}, &RowBlock::key);
        return block == blocks.end() ? nullptr : &*block;
    }

    /// Calls `visit` with the position of every value.
    template <typename Visit>
    void forEachValue(Visit visit) const {
        for (const FieldRows& field : fields_) {
            for (const RowBlock& block : field.blocks) {
                for (const StoredRow& row : block.rows) {
                    if (row.filled) {
                        LevelIndexes position = block.key;
                        position.append(row.row);
                        visit(position);
                    }
                }
            }
        }
    }

private:
    struct FieldRows {
        std::vector<RowBlock> blocks;
        bool sorted = true;
    };

    StoredRow& append(const FieldRecord& field, IndexSpan position);
    std::string_view keep(std::string_view text);

    std::vector<FieldRows> fields_;
    std::pmr::monotonic_buffer_resource texts_;

    // By the address of the converted text, for the few values that were given in another form.
    std::unordered_map<const char*, std::string_view> givenTexts_;
};

}  // namespace durvanrules_39_0
