#pragma once

#include <memory>
#include <utility>

#include "sdk/plugin/plugin_services.h"

namespace kalvo::zub2 {

namespace iface = plugin2::iface;

using OwnedHostContext = std::unique_ptr<iface::IHostContext>;

/// The base of the four services. It owns the host's context, which may be null.
template <class Interface>
class BasePluginService : public Interface {
public:
    explicit BasePluginService(OwnedHostContext context) : context_(std::move(context)) {}

    iface::IHostContext* getServiceContext() const final { return getContext(); }

protected:
    iface::IHostContext* getContext() const { return context_.get(); }

private:
    OwnedHostContext context_;
};

}  // namespace kalvo::zub2
