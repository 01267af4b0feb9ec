/*
 * Files a field's Sachbereich and Kennzahl entries under instance indexes and looks them up again.
 * baueSbKz writes keys with one index for each of the field's maxIndices, and sucheSbKz has
 * baueSbKzSchluessel turn a question into a key of that same form. The two sides must agree on the
 * index used at each level, because the lookup takes exact matches only.
 */
#include "runtime/core/meta/sb_kz.h"

#include <algorithm>
#include <optional>

#include "runtime/core/text/paths.h"

namespace durvanrules_39_0 {
namespace {

// The ranges must also be equally long, so a missing or surplus index fails. With maxIndices {1,
// 3}, {1, 3} fits, while {1, 4}, {0, 1} and {1} do not.
bool fitsWithin(const Indexes& indexes, const Indexes& maxIndices) {
    return std::ranges::equal(indexes, maxIndices, [](Index index, Index max) { return index >= 1 && index <= max; });
}

/// The position, from 1, of `value` among the values of an enumeration field.
std::optional<Index> positionAmongValues(const IMetaFeld& enumeration, std::string_view value) {
    const IMetaFeld::Texts* values = enumeration.find(IMetaFeld::KEY_EnumerationWerte);
    if (values == nullptr || value.empty()) {
        return std::nullopt;
    }
    const auto found = std::ranges::find(*values, value);
    return found != values->end() ? std::optional(static_cast<Index>(found - values->begin()) + 1) : std::nullopt;
}

/// The indexes under which an instance's entry is filed; none when the question does not fit the field.
std::optional<Indexes> baueSbKzSchluessel(const IMetaFeld& field, Indexes indexes, std::string_view indexFieldValue) {
    if (!fitsWithin(indexes, field.getRecord().maxIndices)) {
        return std::nullopt;
    }
    if (const IMetaFeld* indexField = field.get(IMetaFeld::KEY_IndexFieldRequired4SbKzQuery)) {
        const std::optional<Index> position = positionAmongValues(*indexField, indexFieldValue);
        if (!position) {
            return std::nullopt;
        }
        // The value's position replaces the caller's index at the index field's own level: a path
        // depth of 2 overwrites offset 1.
        indexes.at(pathDepth(indexField->getRecord().path) - 1) = *position;
    } else if (!indexFieldValue.empty()) {
        // A value for a field without an index field makes the question unanswerable; it is not
        // ignored.
        return std::nullopt;
    }
    for (const Index level : field.getRecord().traits->sbKzRepetitionLevels) {
        indexes.at(level) = 1;
    }
    return indexes;
}

}  // namespace

std::map<Indexes, SbKz> baueSbKz(const FieldRecord& field) {
    std::map<Indexes, SbKz> entries;
    if (const SbKzBeschreibung& single = field.description->sbKz; !single.kennzahl.empty()) {
        // The single entry sits under all ones, {1, 1} for maxIndices {1, 5}.
        entries[Indexes(field.maxIndices.size(), 1)] = SbKz(single.sachbereich, single.kennzahl);
    }
    for (const IndexedSbKz& entry : field.traits->indexedSbKz) {
        Indexes key;
        std::size_t next = 0;
        for (const Index max : field.maxIndices) {
            // The record gives indexes only for levels that can repeat. With maxIndices {1, 3, 1,
            // 2}, the indexes {2, 1} become the key {1, 2, 1, 1}.
            key.push_back(max > 1 ? entry.indexes.at(next++) : 1);
        }
        entries[key] = SbKz(entry.sbKz.sachbereich, entry.sbKz.kennzahl);
    }
    return entries;
}

const SbKz& sucheSbKz(const IMetaFeld& field, const Indexes& indexes, std::string_view indexFieldValue) {
    // Static because the function returns a reference, which must stay valid when there is no
    // entry.
    static const SbKz none;
    const std::map<Indexes, SbKz>& entries = field.get(IMetaFeld::KEY_SbKz);
    if (entries.empty()) {
        return none;
    }
    const std::optional<Indexes> key = baueSbKzSchluessel(field, indexes, indexFieldValue);
    const auto found = key ? entries.find(*key) : entries.end();
    return found != entries.end() ? found->second : none;
}

}  // namespace durvanrules_39_0
