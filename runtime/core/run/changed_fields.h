#pragma once

#include <set>

#include "runtime/core/api/validator_intern.h"
#include "runtime/core/context/check_context.h"

namespace durvanrules_39_0 {

/// The fields that the context's changed fields and containers stand for, with the sub-area numbers as given.
/// Names that the meta data does not know are recorded as unknown, and index lists that do not fit are passed over.
std::set<RtInternalIdentifier> collectRelevantFields(CheckContext& context);

/// After the formal check: renumbers those fields, fills the context's relevance data from them, and answers what the
/// rule set is to dispatch. `maxUsb` is the most sub-areas that the forms in the data allow, or `noLevel`.
ChangedFieldsByPath storeRelevance(CheckContext& context, const std::set<RtInternalIdentifier>& relevant, Index maxUsb);

}  // namespace durvanrules_39_0
