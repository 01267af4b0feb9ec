/*
 * Reads a whole-number setting from the host: a missing service or any code but `Success` gives no
 * value, while an exception passes on as `HostServiceError`.
 */
#include "comp/kalvozub2/logging/host_access.h"

namespace kalvo::zub2 {

std::optional<int> readIntSetting(iface::IHostContext* context, const std::string& key) {
    const iface::IEinstellungen* settings = getHostService<iface::HostServiceId::Settings>(context);
    int value = 0;
    if (settings == nullptr || callHost([&] { return settings->getInt(key, value); }) != HostResultCode::Success) {
        return std::nullopt;
    }
    return value;
}

}  // namespace kalvo::zub2
