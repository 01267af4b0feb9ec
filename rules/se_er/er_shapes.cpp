/*
 * Builds the rules that recur for the items of the balance, joining a general condition with a
 * message that names the item and the side or column.
 */
#include "rules/se_er/er_shapes.h"

#include <string>

namespace kalvo_77_2017 {

RuleDefinition designationMissing(const er::BalanceItem& item, const er::Side& side) {
    // The side's member pointer selects the item's excess or shortfall table.
    const er::Table& table = item.*side.table;
    // Low-value assets have no opening column, so the list of rows can contain an empty field.
    return {designationMissing(table.designation,
                               withoutGaps({table.opening.rows, table.neutral.rows, table.effective.rows})),
            "Bei der Einzelaufstellung zu " + std::string(side.name) + " für " + std::string(item.name) +
                " ist jeweils die Bezeichnung des Wirtschaftsguts anzugeben."};
}

RuleDefinition totalMissing(const er::BalanceItem& item, const er::SideColumn& column) {
    // Passing a single Column selects the general overload, so this is no recursion. The column
    // already determines the side, which is why no Side is needed.
    return {totalMissing(column.of(item)), "Bei " + std::string(column.name) + " wurden für " + std::string(item.name) +
                                               " Einzelwerte erklärt, die Summe wurde jedoch nicht angegeben."};
}

RuleDefinition totalDiffers(const er::BalanceItem& item, const er::SideColumn& column) {
    return {totalDiffers(column.of(item)), "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei " +
                                               std::string(column.name) + " für " + std::string(item.name) +
                                               " stimmt nicht mit dem erklärten Summenwert überein."};
}

}  // namespace kalvo_77_2017
