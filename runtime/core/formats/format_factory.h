#pragma once

#include <memory>

#include "runtime/core/formats/format_definition.h"
#include "runtime/core/formats/format_records.h"

namespace durvanrules_39_0 {

/// The format definition that a record describes. Cheap: patterns are compiled on first use.
std::unique_ptr<IFormatDefinition> createFormatDefinition(const MetaFormatBeschreibung& record);

}  // namespace durvanrules_39_0
