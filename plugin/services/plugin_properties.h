#pragma once

#include "runtime/core/api/validator.h"
#include "sdk/plugin/entry_points.h"

namespace kalvo::zub2 {

/// What the host is told about a rule set with each registration. A value that the rule set does not give as a text,
/// or gives empty, is left out.
plugin2::iface::PluginPropertyMap buildPluginProperties(const durvanrules_39_0::IZVValidator& validator);

}  // namespace kalvo::zub2
