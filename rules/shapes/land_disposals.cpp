/*
 * Sets a "no" to the disposal question against the disposal columns of five asset classes.
 */
#include "rules/shapes/land_disposals.h"

#include <string_view>

#include "rules/frame/language/number.h"

namespace kalvo_77_2017 {

Condition landDisposalsDenied(Field answer, const AssetRegister& sheet) {
    constexpr std::string_view no = "2";
    Fields disposals;
    for (const AssetClass* assets :
         {&sheet.land, &sheet.buildings, &sheet.otherLandRights, &sheet.homeOfficeLand, &sheet.homeOfficeBuilding}) {
        disposals.append(allRows(assets->disposals.rows));
        disposals.append(assets->disposals.total);
    }
    // Rows and totals are added together, so 500 in a row plus its total of 500 gives 1000; only
    // being non-zero counts.
    return textIs(answer, no) && anyFilled(disposals) && sum(disposals) != 0_n;
}

}  // namespace kalvo_77_2017
