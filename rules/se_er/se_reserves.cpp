/*
 * Ties the shared conditions on formed reserves, released reserves and the compensating item to
 * the fields of `se`, with a separate rule number for each condition.
 */
#include "rules/frame/rule_language.h"
#include "rules/shapes/reserves.h"

namespace kalvo_77_2017 {

RULE(SE_630859, formationTotalMissing(se))
RULE(SE_630862, formationLinesMissing(se))
RULE(SE_630875, formationTotalDiffers(se))

RULE(SE_630889, releaseTotalMissing(se))
RULE(SE_630884, releaseLinesMissing(se))
RULE(SE_630990, releaseTotalDiffers(se))

RULE(SE_630872, compensatingItemNotReleased(se))
RULE(SE_630873, compensatingItemReleasedTooLittle(se))
RULE(SE_630874, compensatingItemExceedsProceeds(se))

}  // namespace kalvo_77_2017
