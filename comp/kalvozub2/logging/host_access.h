#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "comp/kalvozub2/logging/host_logger.h"
#include "sdk/plugin/host_services.h"

namespace kalvo::zub2 {

/// A service of the host has thrown. It is no `std::runtime_error`, so that no handler on the way takes it for a fault
/// of the declaration; the plug-in's services answer it with `InternalFailure`.
class HostServiceError : public std::exception {
public:
    explicit HostServiceError(std::string_view cause)
        : text_(joinParts("Aufruf eines Dienstes des Kalvo-Kerns scheiterte: ", cause)) {}

    const char* what() const noexcept override { return text_.c_str(); }

private:
    std::string text_;
};

/// Runs `call`, which uses a service of the host, and turns its exception into a `HostServiceError`.
template <class Call>
auto callHost(const Call& call) {
    try {
        return call();
    } catch (const HostServiceError&) {
        throw;
    } catch (const std::exception& error) {
        throw HostServiceError(error.what());
    }
}

/// What the factory of a host service makes for `context`; null when the factory or its object is missing.
template <iface::HostServiceId Id>
auto getHostService(iface::IHostContext* context) {
    const auto factory = iface::getFactoryFuncById<Id>();
    return callHost([&] { return factory != nullptr ? factory(context) : nullptr; });
}

/// The setting, unless the host has no settings or cannot read it.
std::optional<int> readIntSetting(iface::IHostContext* context, const std::string& key);

}  // namespace kalvo::zub2
