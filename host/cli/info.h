#pragma once

#include <string>

#include "host/services/plugin.h"

namespace kalvo::host {

/// The plug-in's versions, and for each data kind its registrations, their properties and the processing properties.
std::string describePlugin(const Plugin& plugin);

}  // namespace kalvo::host
