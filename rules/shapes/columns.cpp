/*
 * Applies the general checks on totals to table columns, and gathers the fields that a table has.
 */
#include "rules/shapes/columns.h"

#include "rules/shapes/totals.h"

namespace kalvo_77_2017 {

// `allRows` widens the row field to the whole table, since one total covers every row.
Condition totalMissing(const Column& column) {
    return totalMissing(column.total, allRows(column.rows));
}

Condition totalDiffers(const Column& column) {
    return totalDiffers(column.total, allRows(column.rows));
}

Condition designationMissing(Field designation, const Fields& otherFields) {
    return noneFilled(designation) && anyFilled(otherFields);
}

Fields withoutGaps(std::initializer_list<Field> fields) {
    Fields present;
    for (const Field field : fields) {
        // A gap tests false and is skipped; the order of the others is kept.
        if (field) {
            present.append(field);
        }
    }
    return present;
}

}  // namespace kalvo_77_2017
