#pragma once

#include "runtime/core/api/meta_datenart.h"

// The take-over of values into the fields of the same name. Both functions take the parameters that
// `IMetaDatenartVZApp` describes for their key, and answer `MetaZuordnungen` with one list of one mapping for each
// entry that the data kind can hold.

namespace durvanrules_39_0 {

boost::any einfuelldatenAusVorjahr(const IMetaDatenartVZApp& datenart, const MetaParams& params);

boost::any datenuebernahmeInnerhalbVonVZ(const IMetaDatenartVZApp& datenart, const MetaParams& params);

}  // namespace durvanrules_39_0
