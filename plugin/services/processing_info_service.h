#pragma once

#include <map>
#include <string>

#include "plugin/services/base_plugin_service.h"

namespace kalvo::zub2 {

/// The properties of one data kind. It starts with the one that says that this is no beta version.
class ProcessingInfoService final : public BasePluginService<iface::IProcessingInfoService> {
public:
    using BasePluginService::BasePluginService;

    bool getProperty(const std::string& key, std::string& value) const override {
        const auto property = properties_.find(key);
        if (property == properties_.end()) {
            return false;
        }
        value = property->second;
        return true;
    }

    void setProperty(const std::string& key, const std::string& value) override { properties_.try_emplace(key, value); }

private:
    std::map<std::string, std::string> properties_{{iface::properties::isBetaVersion, "false"}};
};

}  // namespace kalvo::zub2
