#pragma once

#include "rules/frame/language/condition.h"
#include "rules/shapes/asset_register.h"

namespace kalvo_77_2017 {

/// The question whether land was sold or withdrawn is answered with no, but the asset register shows such disposals.
Condition landDisposalsDenied(Field answer, const AssetRegister& sheet);

}  // namespace kalvo_77_2017
