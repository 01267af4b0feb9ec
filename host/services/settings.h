#pragma once

#include <map>
#include <string>
#include <variant>

#include "sdk/plugin/host_services.h"

namespace kalvo::host {

/// Every setting that the plug-in asks for, each with a default that fixes its type. Threads may share it while none
/// assigns.
class Settings final : public plugin2::iface::IEinstellungen {
public:
    Settings();

    /// Takes "KEY=VALUE". Throws std::invalid_argument for an unknown key or a value of the wrong type.
    void assign(const std::string& assignment);

    /// All settings as "KEY=VALUE", one to a line.
    std::string describe() const;

    HostResultCode getString(const std::string& key, std::string& value) const override;
    HostResultCode getInt(const std::string& key, int& value) const override;
    HostResultCode getBool(const std::string& key, bool& value) const override;

private:
    template <typename Value>
    HostResultCode get(const std::string& key, Value& value) const;

    std::map<std::string, std::variant<std::string, int, bool>> values_;
};

}  // namespace kalvo::host
