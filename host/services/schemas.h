#pragma once

#include <optional>
#include <string>

#include "sdk/plugin/plugin_services.h"

namespace kalvo::host {

/// The text of a schema, by its file name or its location; nothing when the plug-in has none of that name.
/// Throws std::runtime_error when what the plug-in hands out cannot be inflated.
std::optional<std::string> inflateSchema(const plugin2::iface::ISchemaResolverService& resolver,
                                         const std::string& name);

}  // namespace kalvo::host
