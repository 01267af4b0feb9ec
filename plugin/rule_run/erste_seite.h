#pragma once

#include <string>
#include <vector>

#include "comp/kalvozub2/model/meta_lookup.h"

namespace kalvo::zub2 {

/// Appends the fields in and below the container `path` that are printed on the first page, each standing for all its
/// instances. A gap in the meta data is logged and passed over.
void collectErsteSeiteFelder(const std::string& path, const IMetaDatenartVZApp& meta,
                             std::vector<ZUBIdentifier>& fields);

}  // namespace kalvo::zub2
