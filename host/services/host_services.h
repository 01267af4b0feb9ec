#pragma once

#include "host/services/console.h"
#include "host/services/settings.h"

namespace kalvo::host {

/// Offers settings, file system, progress and logger to the plug-in for as long as it lives; there is no key check and
/// no register of manufacturers. The offer is process-wide, so only one may live at a time. The arguments must outlive
/// it.
class HostServices {
public:
    HostServices(Settings& settings, Console& console);
    ~HostServices();

    HostServices(const HostServices&) = delete;
    HostServices& operator=(const HostServices&) = delete;
};

}  // namespace kalvo::host
