#pragma once

#include <map>
#include <string>

#include "comp/kalvozub2/model/meta_lookup.h"
#include "comp/kalvozub2/model/zub_daten.h"

namespace kalvo::zub2 {

/// For each field inside a container that an index field keys, the value of the innermost such index field.
using IndexValues = std::map<ZUBIdentifier, std::string>;

/// Renumbers the repetitions of every container whose index field has a value list in the order of that field's
/// values, and shows such a field as its surface text. A repetition whose value has no place in the order goes behind
/// all that have one. A block without such containers, or with which this throws, stays as it is.
IndexValues orderRepetitions(ZUBDaten& block, const IMetaDatenartVZApp& meta);

}  // namespace kalvo::zub2
