#pragma once

#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/plugin/entry_points.h"

namespace kalvo::host {

/// A loaded and initialised plug-in library. All that came from it (services, the data of requests, exceptions) must be
/// destroyed before it is. Threads may share it.
class Plugin final : private plugin2::iface::IPluginHost {
public:
    struct Versions {
        std::string product{};
        std::string file{};
        std::string api{};
    };

    struct Registration {
        plugin2::iface::ServiceType type{};
        std::string factoryName{};
        std::string dataKind{};  ///< With its year, as "EUER_2017".
        plugin2::iface::PluginPropertyMap properties{};
    };

    /// Throws std::runtime_error when the file cannot be loaded or is no plug-in.
    explicit Plugin(const std::string& path);

    const Versions& versions() const { return versions_; }
    const std::vector<Registration>& registrations() const { return registrations_; }
    std::list<int> types() const;

    /// Each makes the service that is registered for a data kind, given by its short name ("EUER"), and throws
    /// std::runtime_error when there is none.
    std::unique_ptr<plugin2::iface::IDurvanDataProcessingService> dataProcessing(std::string_view dataKind) const;
    std::unique_ptr<plugin2::iface::IProcessingInfoService> processingInfo(std::string_view dataKind) const;
    std::unique_ptr<plugin2::iface::ISchemaResolverService> schemaResolver(std::string_view dataKind) const;
    std::unique_ptr<plugin2::iface::ISelectListService> selectLists(std::string_view dataKind) const;

    /// A registered data kind without its year.
    static std::string_view shortName(std::string_view dataKind) { return dataKind.substr(0, dataKind.rfind('_')); }

private:
    void setVersionInfo(const std::string& productVersion, const std::string& fileVersion,
                        const std::string& apiVersion) override;
    void registerServiceFactory(plugin2::iface::ServiceType type, const std::string& factoryName,
                                const std::string& dataKind,
                                const plugin2::iface::PluginPropertyMap& properties) override;

    template <typename Function>
    Function& exported(const std::string& name) const;

    template <typename Service>
    std::unique_ptr<Service> create(plugin2::iface::ServiceType type, std::string_view dataKind) const;

    std::unique_ptr<void, int (*)(void*)> library_;
    Versions versions_;
    std::vector<Registration> registrations_;
};

}  // namespace kalvo::host
