#pragma once

#include <set>

#include "runtime/core/api/meta_data_validierung.h"
#include "runtime/core/ident/identifier_patterns.h"

namespace durvanrules_39_0 {

/// The container instances in which every field and every child container is among the changed `fields`. When that is
/// true of all rows of a container, one pattern stands for them. For data kinds whose groups each add an index level.
PatternsByPath whollyChangedContainers(const std::set<RtInternalIdentifier>& fields, const IMetaDataValidierung& meta);

}  // namespace durvanrules_39_0
