/*
 * Checks the amounts that the Anlage SE takes over from elsewhere, either from another place in
 * the same form or from the asset register AVSE. Each of the ten carry-overs is described once by
 * a function from the shapes and passed to the same three rule builders, for an amount not
 * carried, a missing source and a wrongly carried amount. The rule numbers follow no pattern
 * across these groups, so a number cannot be derived from its position.
 */
#include "rules/frame/rule_language.h"
#include "rules/shapes/carry_overs.h"

namespace kalvo_77_2017 {
namespace {

using namespace carry_overs;

// Binds the general asset carry-overs to this pair of form and register; the rules within the form
// need only se. The line numbers are plain text that nothing here compares with the field tables,
// so they have to be kept in step with the form by hand.
constexpr AssetAnnex assets{.form = se,
                            .sheet = avse,
                            .annexWord = "AVSE",
                            .immovablesLine = "9",
                            .intangiblesLine = "12",
                            .movablesLine = "16",
                            .collectiveItemsLine = "26",
                            .currentAssetsLine = "29"};

}  // namespace

// Within the form

RULE(SE_634009, notCarried(releasedReserves(se)))
RULE(SE_634008, sourceMissing(releasedReserves(se)))
RULE(SE_634010, carriedWrongly(releasedReserves(se)))

RULE(SE_634019, notCarried(formedReserves(se)))
RULE(SE_634018, sourceMissing(formedReserves(se)))
RULE(SE_634020, carriedWrongly(formedReserves(se)))

RULE(SE_634029, notCarried(income(se)))
RULE(SE_634028, sourceMissing(income(se)))
RULE(SE_634030, carriedWrongly(income(se)))

RULE(SE_634039, notCarried(expenses(se)))
RULE(SE_634038, sourceMissing(expenses(se)))
RULE(SE_634040, carriedWrongly(expenses(se)))

// From the asset register

RULE(SE_636840, notCarried(immovablesDepreciation(assets)))
RULE(SE_637901, sourceMissing(immovablesDepreciation(assets)))
RULE(SE_636846, carriedWrongly(immovablesDepreciation(assets)))

RULE(SE_636847, notCarried(intangiblesDepreciation(assets)))
RULE(SE_637902, sourceMissing(intangiblesDepreciation(assets)))
RULE(SE_636839, carriedWrongly(intangiblesDepreciation(assets)))

RULE(SE_637849, notCarried(movablesDepreciation(assets)))
RULE(SE_637903, sourceMissing(movablesDepreciation(assets)))
RULE(SE_637850, carriedWrongly(movablesDepreciation(assets)))

RULE(SE_637847, notCarried(specialDepreciation(assets)))
RULE(SE_637904, sourceMissing(specialDepreciation(assets)))
RULE(SE_637848, carriedWrongly(specialDepreciation(assets)))

RULE(SE_637851, notCarried(collectiveItemsReleased(assets)))
RULE(SE_637906, sourceMissing(collectiveItemsReleased(assets)))
RULE(SE_637846, carriedWrongly(collectiveItemsReleased(assets)))

RULE(SE_637900, notCarried(residualBookValues(assets)))
RULE(SE_637905, sourceMissing(residualBookValues(assets)))
RULE(SE_630657, carriedWrongly(residualBookValues(assets)))

}  // namespace kalvo_77_2017
