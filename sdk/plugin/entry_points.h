#pragma once

#include <list>
#include <map>
#include <memory>
#include <string>

#include "sdk/plugin/api.h"
#include "sdk/plugin/host_services.h"
#include "sdk/plugin/plugin_services.h"

namespace kalvo::plugin2::iface {

enum class ServiceType : int { SelectList = 1, DataProcessing = 2, ProcessingInfo = 4, SchemaResolver = 7 };

using PluginPropertyMap = std::shared_ptr<std::map<std::string, std::string>>;

/// An empty map that may outlive the plug-in which fills it.
KALVO_SDK_API PluginPropertyMap makePluginPropertyMap();

/// What the plug-in tells the host while it is initialised.
class KALVO_SDK_API IPluginHost {
public:
    virtual ~IPluginHost() = default;

    virtual void setVersionInfo(const std::string& productVersion, const std::string& fileVersion,
                                const std::string& apiVersion) = 0;

    /// `factoryName` is an exported `ServiceFactoryFunction` that makes the service `type` for `dataKind`, such as
    /// "EUER_2017". Registrations share their maps, which may still grow until the initialisation returns.
    virtual void registerServiceFactory(ServiceType type, const std::string& factoryName, const std::string& dataKind,
                                        const PluginPropertyMap& properties) = 0;
};

/// The export that the host calls once after loading the library, and before any factory.
inline constexpr char initializeFunctionName[] = "kalvo_plugin2_initialize";
using InitializeFunction = bool(IPluginHost* host);

/// The export that appends the plug-in's type, 2, to `types`.
inline constexpr char getTypesFunctionName[] = "kalvo_plugin_get_types";
using GetTypesFunction = void(std::list<int>* types);

/// A registered export; `Service` is the interface of its service type. It takes over `context`, which may be null,
/// also when it throws; the caller owns the service.
template <class Service>
using ServiceFactoryFunction = Service*(IHostContext* context);

}  // namespace kalvo::plugin2::iface
