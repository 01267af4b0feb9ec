/*
 * Loads a plug-in library, lets it register its service factories, and creates services from them
 * on request. The constructor hands the plug-in this object to register with, and `create` later
 * searches what was collected in `registrations_`. Services run code of the library, so they must
 * be destroyed before the `Plugin` that made them.
 */
#include "host/services/plugin.h"

#include <stdexcept>

#include <dlfcn.h>

namespace kalvo::host {
namespace {

using namespace plugin2::iface;

void* load(const std::string& path) {
    // Without a slash the loader would search the system's folders and not the current one.
    const std::string file = path.find('/') == std::string::npos ? "./" + path : path;
    // Symbols are resolved on first use and are not offered to libraries loaded later.
    void* library = dlopen(file.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (library == nullptr) {
        throw std::runtime_error(std::string("cannot load the plug-in: ") + dlerror());
    }
    return library;
}

}  // namespace

// The cast cannot check the signature: `Function` must match what the plug-in really exports under
// that name.
template <typename Function>
Function& Plugin::exported(const std::string& name) const {
    void* address = dlsym(library_.get(), name.c_str());
    if (address == nullptr) {
        throw std::runtime_error("the plug-in does not export " + name);
    }
    return *reinterpret_cast<Function*>(address);
}

template <typename Service>
std::unique_ptr<Service> Plugin::create(ServiceType type, std::string_view dataKind) const {
    for (const Registration& registration : registrations_) {
        // The first match wins. Only the registered data kind is shortened, so callers must pass
        // the short form themselves.
        if (registration.type == type && shortName(registration.dataKind) == dataKind) {
            auto& factory = exported<ServiceFactoryFunction<Service>>(registration.factoryName);
            // `release()` hands the context to the factory, and nothing on this side deletes it;
            // the returned service belongs to the caller.
            return std::unique_ptr<Service>(factory(std::make_unique<IHostContext>().release()));
        }
    }
    throw std::runtime_error("the plug-in has no such service for the data kind " + std::string(dataKind));
}

// `library_` is set first, so if anything below throws, its deleter closes the library again.
Plugin::Plugin(const std::string& path) : library_(load(path), dlclose) {
    auto& initialize = exported<InitializeFunction>(initializeFunctionName);
    try {
        if (!initialize(this)) {
            // Caught just below, so a refusal reads "cannot initialise the plug-in: it refused".
            throw std::runtime_error("it refused");
        }
    } catch (const std::exception& error) {
        // The plug-in's own exception must not outlive the library.
        throw std::runtime_error(std::string("cannot initialise the plug-in: ") + error.what());
    }
}

std::list<int> Plugin::types() const {
    std::list<int> types;
    // The plug-in fills a list owned by the host, and a missing export throws only when the types
    // are asked for.
    exported<GetTypesFunction>(getTypesFunctionName)(&types);
    return types;
}

std::unique_ptr<IDurvanDataProcessingService> Plugin::dataProcessing(std::string_view dataKind) const {
    return create<IDurvanDataProcessingService>(ServiceType::DataProcessing, dataKind);
}

std::unique_ptr<IProcessingInfoService> Plugin::processingInfo(std::string_view dataKind) const {
    return create<IProcessingInfoService>(ServiceType::ProcessingInfo, dataKind);
}

std::unique_ptr<ISchemaResolverService> Plugin::schemaResolver(std::string_view dataKind) const {
    return create<ISchemaResolverService>(ServiceType::SchemaResolver, dataKind);
}

std::unique_ptr<ISelectListService> Plugin::selectLists(std::string_view dataKind) const {
    return create<ISelectListService>(ServiceType::SelectList, dataKind);
}

void Plugin::setVersionInfo(const std::string& productVersion, const std::string& fileVersion,
                            const std::string& apiVersion) {
    versions_ = {productVersion, fileVersion, apiVersion};
}

void Plugin::registerServiceFactory(ServiceType type, const std::string& factoryName, const std::string& dataKind,
                                    const PluginPropertyMap& properties) {
    registrations_.push_back({type, factoryName, dataKind, properties});
}

}  // namespace kalvo::host
