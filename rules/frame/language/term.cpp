/*
 * Translates the fields named by rules into runtime identifiers and records which partner annexes
 * and rows they depend on. `bindField` looks a field up in the table on first use and returns the
 * shared binding afterwards; `BoundFields` collects bindings and their merged reach for list
 * primitives.
 */
#include "rules/frame/language/term.h"

#include <map>
#include <mutex>
#include <stdexcept>

#include "rules/frame/tables/meta_object.h"

namespace kalvo_77_2017 {
namespace {

using namespace durvanrules_39_0;

const FieldRecord& recordOf(Field field) {
    const FieldRecord* record =
        Meta_kalvo_77_2017::getInstance().getMetaDataValidierung().findField(field.uniqueName());
    if (record == nullptr) {
        throw std::invalid_argument("Feld <" + field.uniqueName() + "> in Regelmenge nicht definiert");
    }
    return *record;
}

BoundField makeBoundField(Field field) {
    const FieldRecord& record = recordOf(field);
    const FormPart part = formPartNamed(record.formPart->name);
    Reach reach = Reach::of(part);
    // A column follows the current row unless `allRows` was applied; a field with at most one row
    // never does.
    reach.currentRow = record.maxRows > 1 && !field.meansAllRows();

    RtIdentifierTemplateBuilder builder;
    builder.setField(record).setFirstIndex(isFiledPerPartner(part) ? currentIndex : noLevel).addIndex(onlyInstance);
    if (reach.currentRow) {
        builder.addIndex(currentIndex);
    } else {
        // Covers all rows at once: `allRows` on a column of 30 rows gives 1 to 30, a single field
        // 1 to 1.
        builder.addIndexRange(1, record.maxRows);
    }
    return {builder.build(), reach};
}

}  // namespace

Reach Reach::of(FormPart part) {
    Reach reach;
    reach.partnerAnnexes[static_cast<std::size_t>(part)] = isFiledPerPartner(part);
    return reach;
}

// The lock covers lookup and insertion, as threads share the map. Returned references stay valid
// because map nodes do not move and no entry is erased.
const BoundField& bindField(Field field) {
    static std::mutex mutex;
    static std::map<Field, BoundField> known;
    const std::lock_guard lock(mutex);
    auto entry = known.find(field);
    if (entry == known.end()) {
        // A field that cannot be bound throws before insertion, so it leaves no entry behind.
        entry = known.emplace(field, makeBoundField(field)).first;
    }
    return entry->second;
}

BoundFields::BoundFields(const Fields& fields) {
    identifiers.reserve(std::span(fields).size());
    for (const Field field : fields) {
        const BoundField& bound = bindField(field);
        identifiers.emplace_back(bound.identifier);
        reach = reach | bound.reach;
    }
}

}  // namespace kalvo_77_2017
