#pragma once

#include "host/cli/arguments.h"
#include "host/cli/outcome.h"
#include "host/services/console.h"
#include "host/services/plugin.h"

namespace kalvo::host {

/// Carries a command out; its result goes to standard output. Xerces and the host's services must be set up.
/// Throws std::system_error for a file that cannot be read or written, and passes the plug-in's exceptions on.
Outcome runCommand(const Arguments& arguments, const Plugin& plugin, Console& console);

}  // namespace kalvo::host
