/*
 * Checks how reserves are formed and released, and how compensating items are released, by handing
 * the main form to shared rule shapes; the one rule written out here accepts an explanation as
 * soon as either the formation or the release total is filled.
 */
#include "rules/shapes/reserves.h"

#include "rules/euer/fields.h"
#include "rules/frame/rule_language.h"

namespace kalvo_77_2017 {

RULE(Euer_600859, formationTotalMissing(euer))
RULE(Euer_600862, formationLinesMissing(euer))
RULE(Euer_600875, formationTotalDiffers(euer))

RULE(Euer_600889, releaseTotalMissing(euer))
RULE(Euer_600884, releaseLinesMissing(euer))
RULE(Euer_600990, releaseTotalDiffers(euer))

RULE(Euer_600872, compensatingItemNotReleased(euer))
RULE(Euer_600873, compensatingItemReleasedTooLittle(euer))
RULE(Euer_600874, compensatingItemExceedsProceeds(euer))

RULE(
    Euer_600891, allFilled(reservesExplanation) && noneFilled(euer.formationTotal, euer.releaseTotal),
    "Bitte tragen Sie ausschließlich dann Erläuterungen ein, wenn Sie auch Rücklagen und stille Reserven eingegeben haben.")

}  // namespace kalvo_77_2017
