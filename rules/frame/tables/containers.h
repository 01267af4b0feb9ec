#pragma once

#include <span>

#include "runtime/core/api/meta_tables.h"

namespace kalvo_77_2017::tables {

/// The form parts and the groups inside them, every parent before its children. Some groups hold only rules.
std::span<const durvanrules_39_0::MetaContainerBeschreibung> containers();

}  // namespace kalvo_77_2017::tables
