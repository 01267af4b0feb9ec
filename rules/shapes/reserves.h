#pragma once

#include "rules/frame/language/rule_definition.h"
#include "rules/shapes/statement.h"

namespace kalvo_77_2017 {

/// The column of the reserves that are formed or transferred, against its total.
RuleDefinition formationTotalMissing(const Statement& form);
RuleDefinition formationLinesMissing(const Statement& form);
RuleDefinition formationTotalDiffers(const Statement& form);

/// The column of the reserves that are released, against its total.
RuleDefinition releaseTotalMissing(const Statement& form);
RuleDefinition releaseLinesMissing(const Statement& form);
RuleDefinition releaseTotalDiffers(const Statement& form);

/// A compensating item (§ 4g EStG) is released by at least a fifth, and is no larger than the proceeds it stems from.
RuleDefinition compensatingItemNotReleased(const Statement& form);
RuleDefinition compensatingItemReleasedTooLittle(const Statement& form);
RuleDefinition compensatingItemExceedsProceeds(const Statement& form);

}  // namespace kalvo_77_2017
