/*
 * Keeps the entries in one sorted list and finds places in it through a column for each name. A
 * column holds list positions: `appended` for values that came in order, `others` for late ones.
 * Both lookups and insertions go through the columns, and list nodes never move, so the stored
 * positions stay valid.
 */
#include "comp/kalvozub2/model/field_map.h"

#include <algorithm>
#include <iterator>

namespace kalvo::zub2 {

FieldMap& FieldMap::operator=(const FieldMap& other) {
    if (this != &other) {
        // The indexes go first, since they hold positions and name views that point into
        // `entries_`.
        columnsByAddress_.clear();
        columns_.clear();
        entries_.clear();
        for (const auto& [field, value] : other) {
            insert(field, value);
        }
    }
    return *this;
}

FieldMap::Iterator FieldMap::find(const ZUBIdentifier& field) const {
    const auto column = columns_.find(field.getName());
    // The last appended entry is the greatest of its name; this test secures what `lowerBound`
    // requires.
    if (column == columns_.end() || column->second.appended.back()->first < field) {
        return end();
    }
    const Iterator entry = column->second.lowerBound(field);
    return entry->first == field ? entry : end();
}

void FieldMap::assign(ZUBIdentifier field, std::string value) {
    if (const auto [entry, isNew] = emplace(field, value); !isNew) {
        // `emplace` has not moved from `value` when the field was there already.
        entry->second = std::move(value);
    }
}

FieldMap::Position FieldMap::Column::lowerBound(const ZUBIdentifier& field) const {
    // The result can be dereferenced because `field` is not behind the last entry. With 1, 5, 9
    // appended and 3 among the others, a search for 2 finds 5 and 3, and gives 3.
    const Position inAppended = *std::lower_bound(appended.begin(), appended.end(), field, ByIdentifier());
    const auto inOthers = others.lower_bound(field);
    return inOthers != others.end() && (*inOthers)->first < inAppended->first ? *inOthers : inAppended;
}

std::pair<FieldMap::Position, bool> FieldMap::emplace(ZUBIdentifier& field, std::string& value) {
    Column* column = findColumn(field.getName());
    if (column == nullptr) {
        return {emplaceFirstOfName(field, value), true};
    }
    // Values arriving as 1, 3, 2 put 1 and 3 here, while 2 goes to `others` and into the list
    // before 3.
    if (column->appended.back()->first < field) {
        return {column->appended.emplace_back(entries_.emplace(column->end(), std::move(field), std::move(value))),
                true};
    }
    const Position next = column->lowerBound(field);
    if (next->first == field) {
        return {next, false};
    }
    return {*column->others.insert(entries_.emplace(next, std::move(field), std::move(value))).first, true};
}

FieldMap::Position FieldMap::emplaceFirstOfName(ZUBIdentifier& field, std::string& value) {
    const auto following = columns_.lower_bound(field.getName());
    // The name is new, so `following` is the next greater one, and the entry belongs right behind
    // the column before it.
    const Position next = following == columns_.begin() ? entries_.begin() : std::prev(following)->second.end();
    const Position entry = entries_.emplace(next, std::move(field), std::move(value));
    // Taken from the entry, because `field` has been moved from and the key must live as long as
    // the entry.
    const std::string& name = entry->first.getName();
    Column column{std::pmr::vector<Position>(1, entry, &arena_), std::pmr::set<Position, ByIdentifier>(&arena_)};
    columnsByAddress_.emplace(&name, &columns_.emplace_hint(following, name, std::move(column))->second);
    return entry;
}

FieldMap::Column* FieldMap::findColumn(const std::string& name) {
    if (const auto shared = columnsByAddress_.find(&name); shared != columnsByAddress_.end()) {
        return shared->second;
    }
    // An equal name at another address is still found here, by its text.
    const auto column = columns_.find(name);
    return column != columns_.end() ? &column->second : nullptr;
}

}  // namespace kalvo::zub2
