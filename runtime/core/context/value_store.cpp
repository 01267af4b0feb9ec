/*
 * Keeps the values of each field in blocks of rows, where a block's key is the position without
 * its last level. Values are appended in any order while a flag tracks whether they arrived
 * sorted; sort() then orders and merges only the fields that need it. Call it after the last
 * addition and before find, which expects one block for each key and one entry for each row. Texts
 * are copied into texts_, and the rows point to them.
 */
#include "runtime/core/context/value_store.h"

#include <utility>

#include "runtime/core/formats/format_definition.h"

namespace durvanrules_39_0 {
namespace {

// Sorts stably by `key`, and merges each element into the first one of its key.
template <typename Element, typename Key, typename Merge>
void sortAndMerge(std::vector<Element>& elements, Key Element::*key, Merge merge) {
    // Stability keeps equal keys in order of arrival, so the element added first is the one merged
    // into.
    std::ranges::stable_sort(elements, {}, key);
    std::size_t kept = 0;
    for (std::size_t i = 1; i < elements.size(); ++i) {
        // For keys 1, 1, 2 the second element is merged into the first, the third moves to place
        // 1, and two remain.
        if (elements[i].*key == elements[kept].*key) {
            merge(elements[kept], elements[i]);
        } else if (++kept != i) {
            elements[kept] = std::move(elements[i]);
        }
    }
    // Keeps at least one element, so the vector must not be empty.
    elements.resize(kept + 1);
}

void mergeBlocks(RowBlock& first, const RowBlock& later) {
    first.rows.insert(first.rows.end(), later.rows.begin(), later.rows.end());
}

void mergeRows(StoredRow& first, const StoredRow& later) {
    // Read before the assignment below, which would overwrite the flag of the first row.
    const bool invalid = first.invalid || later.invalid;
    // The first filled row wins; a row that is only an invalid mark gives way to a later value,
    // but its mark survives.
    if (!first.filled) {
        first = later;
    }
    first.invalid = invalid;
}

bool isStrictlyAscending(const std::vector<StoredRow>& rows) {
    // Equal neighbours count as a break as well, because duplicate rows have to be merged.
    return std::ranges::adjacent_find(rows, std::greater_equal<>{}, &StoredRow::row) == rows.end();
}

}  // namespace

void ValueStore::addValue(const FieldRecord& field, const LevelIndexes& position, std::string_view given,
                          std::string_view converted) {
    StoredRow& row = append(field, position);
    row.filled = true;
    row.text = keep(converted).data();
    row.textSize = std::min<std::size_t>(converted.size(), StoredRow::maxTextSize);
    if (given != converted) {
        // The address of the converted copy is the key, so only texts that differ from their
        // converted form take an entry.
        givenTexts_.emplace(row.text, keep(given));
    }
    row.parsed = field.format != nullptr && field.format->getTyp() == FormatTyp::Zahl;
    if (row.parsed) {
        row.number = RationalNumber(converted);
    }
}

void ValueStore::addInvalidMark(const FieldRecord& field, const LevelIndexes& position) {
    append(field, position).invalid = true;
}

void ValueStore::sort() {
    for (FieldRows& field : fields_) {
        // Sets the flag and skips fields already in order; a later append out of order clears it
        // again.
        if (std::exchange(field.sorted, true)) {
            continue;
        }
        // Blocks come first, since joining two with the same key can leave their rows unsorted or
        // duplicated.
        sortAndMerge(field.blocks, &RowBlock::key, mergeBlocks);
        for (RowBlock& block : field.blocks) {
            if (!isStrictlyAscending(block.rows)) {
                sortAndMerge(block.rows, &StoredRow::row, mergeRows);
            }
        }
    }
}

const StoredRow* ValueStore::find(const FieldRecord& field, IndexSpan position) const {
    const std::span<const RowBlock> blocks = blocksOf(field);
    if (blocks.empty() || position.size() < 2) {
        return nullptr;
    }
    // Position (2, 1, 4) means row 4 in the block with key (2, 1).
    const LevelIndexes key(position.first(position.size() - 1));
    const RowBlock* block = seek(blocks, key);
    // The block found may have another key, and likewise the first row returned below may be a
    // different one.
    if (block == nullptr || block->key != key) {
        return nullptr;
    }
    const std::span<const StoredRow> rows = block->from(position.back());
    return !rows.empty() && rows.front().row == position.back() ? &rows.front() : nullptr;
}

std::string_view ValueStore::givenText(const StoredRow& row) const {
    const auto given = givenTexts_.find(row.text);
    return given == givenTexts_.end() ? row.converted() : given->second;
}

StoredRow& ValueStore::append(const FieldRecord& field, IndexSpan position) {
    // The field number is the index into fields_, which grows on demand.
    const auto number = static_cast<std::size_t>(field.number);
    if (number >= fields_.size()) {
        fields_.resize(number + 1);
    }
    auto& [blocks, sorted] = fields_[number];
    const LevelIndexes key(position.first(position.size() - 1));
    // Only the last block is compared. Returning to an earlier key opens a second block for it and
    // clears the flag, and sort() joins the two.
    if (!blocks.empty() && blocks.back().key == key) {
        sorted = sorted && blocks.back().rows.back().row < position.back();
    } else {
        sorted = sorted && (blocks.empty() || blocks.back().key < key);
        // The tables of one field tend to be alike in length.
        const std::size_t expectedRows = blocks.empty() ? 1 : blocks.back().rows.size();
        blocks.push_back({.key = key});
        blocks.back().rows.reserve(expectedRows);
    }
    // The reference holds only until the next append, which may move the rows.
    return blocks.back().rows.emplace_back(StoredRow{.row = position.back()});
}

std::string_view ValueStore::keep(std::string_view text) {
    // An empty text takes a byte too, so that every text has an address of its own.
    auto* copy = static_cast<char*>(texts_.allocate(std::max<std::size_t>(text.size(), 1), 1));
    return {copy, text.copy(copy, text.size())};
}

}  // namespace durvanrules_39_0
