#pragma once

#include "runtime/core/api/validierungs_modus.h"
#include "sdk/plugin/host_services.h"
#include "sdk/plugin/vorgang.h"

namespace kalvo::zub2 {

namespace iface = plugin2::iface;

/// Makes the test date of the host's settings, if there is one, the moment that the rules take for now. It refuses,
/// with a log line, one that cannot be read or comes with a request that is no test case.
HostResultCode applyTestDate(durvanrules_39_0::ValidierungsModus& mode, const iface::IVorgangParameter& parameters,
                             iface::IHostContext* context);

}  // namespace kalvo::zub2
