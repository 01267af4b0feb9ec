/*
 * Fetches the host's settings once, and asks them for the debug switch at every call.
 */
#include "comp/kalvozub2/logging/zub_logger_adapter.h"

#include "comp/kalvozub2/logging/host_access.h"
#include "sdk/plugin/setting_keys.h"

namespace kalvo::zub2 {

ZubLoggerAdapter::ZubLoggerAdapter(iface::IHostContext* context)
    : settings_(getHostService<iface::HostServiceId::Settings>(context)) {}

bool ZubLoggerAdapter::isDebugEnabled() const {
    bool enabled = false;
    const auto read = [&] { return settings_->getBool(iface::settings::ruleDebugLog, enabled); };
    // The null test comes first because `read` dereferences `settings_`; `enabled` counts only
    // after `Success`.
    return settings_ != nullptr && callHost(read) == HostResultCode::Success && enabled;
}

}  // namespace kalvo::zub2
