#pragma once

#include <vector>

#include "runtime/core/api/meta_datenart.h"
#include "runtime/core/run/additive_mandatory_fields.h"

namespace durvanrules_39_0 {

/// The additive records that a rule set has registered. It does so on one thread, before it builds its meta data.
const std::vector<MetaLokalePflichtInfo>& getLokalePflichtInfos();
void registerLokalePflichtInfo(MetaLokalePflichtInfo record);

/// The answer of `IMetaDatenartVZApp::KEY_PflichtFelder`.
boost::any getPflichtFelder(const IMetaDatenartVZApp& datenart, const MetaParams& params);

}  // namespace durvanrules_39_0
