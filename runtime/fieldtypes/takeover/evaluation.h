#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/core/api/meta_datenart.h"
#include "runtime/fieldtypes/takeover/meta_zuordnung.h"
#include "runtime/fieldtypes/takeover/zuordnungs_quelle.h"

namespace durvanrules_39_0 {

/// The mappings that a definition makes of the source values, in the order of their source instances. An instance
/// that yields no value at all has none.
///
/// Throws std::runtime_error for a value that its target cannot take, and for a faulty definition: an unknown field,
/// repetition kind or alternative, or a repetition position beyond the indexes.
std::vector<std::unique_ptr<MetaZuordnung>> werteDefinitionAus(const ZuordnungsDefinition& definition,
                                                               const IZuordnungsQuelle& quelle,
                                                               const InternalValueMap& quellWerte,
                                                               const InternalValueMap& zielWerte);

}  // namespace durvanrules_39_0
