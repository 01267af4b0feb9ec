#pragma once

#include "runtime/core/context/check_context.h"

namespace durvanrules_39_0 {

/// Whether a field or container instance takes part in the run: its value did not fail the formal check and, in a
/// partial check, the changes cover it. When `strict`, the same must be true of everything in a container.
bool inRun(const RtInternalIdentifier& id, const CheckContext& context, bool strict);

/// Like `inRun`, but an identifier with a semantic part also needs whatever it takes to resolve its key.
bool applicable(const RtInternalIdentifier& id, const CheckContext& context, bool strict);

}  // namespace durvanrules_39_0
