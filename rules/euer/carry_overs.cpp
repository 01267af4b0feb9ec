/*
 * Compares amounts that have to appear in two places, first within the main form and then between
 * the asset register and the form. A function of `carry_overs` describes each amount once, and
 * three rules pass that description to `notCarried`, `sourceMissing` and `carriedWrongly`, so each
 * kind of mismatch has its own number. `RULE` gets no message here, because the text comes with
 * the definition that these functions return.
 */
#include "rules/shapes/carry_overs.h"

#include "rules/frame/rule_language.h"

namespace kalvo_77_2017 {
namespace {

using namespace carry_overs;

// The six register carry-overs all read this one object, so a change here reaches eighteen rules.
// Nothing ties the line strings to the fields in `sheet`; they have to be kept in step by hand.
// The initialisers must follow the order in which `AssetAnnex` declares its members, or the code
// won't compile.
constexpr AssetAnnex assets{.form = euer,
                            .sheet = aveuer,
                            .annexWord = "AVEÜR",
                            .immovablesLine = "6",
                            .intangiblesLine = "9",
                            .movablesLine = "13",
                            .collectiveItemsLine = "19",
                            .currentAssetsLine = "22"};

}  // namespace

// Within the form

RULE(Euer_604009, notCarried(releasedReserves(euer)))
RULE(Euer_604008, sourceMissing(releasedReserves(euer)))
RULE(Euer_604010, carriedWrongly(releasedReserves(euer)))

RULE(Euer_604019, notCarried(formedReserves(euer)))
RULE(Euer_604018, sourceMissing(formedReserves(euer)))
RULE(Euer_604020, carriedWrongly(formedReserves(euer)))

RULE(Euer_604029, notCarried(income(euer)))
RULE(Euer_604028, sourceMissing(income(euer)))
RULE(Euer_604030, carriedWrongly(income(euer)))

RULE(Euer_604039, notCarried(expenses(euer)))
RULE(Euer_604038, sourceMissing(expenses(euer)))
RULE(Euer_604040, carriedWrongly(expenses(euer)))

// From the asset register

RULE(Euer_606840, notCarried(immovablesDepreciation(assets)))
RULE(Euer_607901, sourceMissing(immovablesDepreciation(assets)))
RULE(Euer_606846, carriedWrongly(immovablesDepreciation(assets)))

RULE(Euer_606847, notCarried(intangiblesDepreciation(assets)))
RULE(Euer_607902, sourceMissing(intangiblesDepreciation(assets)))
RULE(Euer_606839, carriedWrongly(intangiblesDepreciation(assets)))

RULE(Euer_607849, notCarried(movablesDepreciation(assets)))
RULE(Euer_607903, sourceMissing(movablesDepreciation(assets)))
RULE(Euer_607850, carriedWrongly(movablesDepreciation(assets)))

RULE(Euer_607847, notCarried(specialDepreciation(assets)))
RULE(Euer_607904, sourceMissing(specialDepreciation(assets)))
RULE(Euer_607848, carriedWrongly(specialDepreciation(assets)))

RULE(Euer_607851, notCarried(collectiveItemsReleased(assets)))
RULE(Euer_607906, sourceMissing(collectiveItemsReleased(assets)))
RULE(Euer_607846, carriedWrongly(collectiveItemsReleased(assets)))

RULE(Euer_607900, notCarried(residualBookValues(assets)))
RULE(Euer_607905, sourceMissing(residualBookValues(assets)))
RULE(Euer_600657, carriedWrongly(residualBookValues(assets)))

}  // namespace kalvo_77_2017
