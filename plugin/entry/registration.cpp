/*
 * Introduces the plugin to the host: first the versions, then the service factories, each by the
 * name of its exported function. Two property maps, one for each data kind, accompany the
 * registrations. The order matters at the end, because the print template is added to one map
 * between two calls.
 */
#include <string>
#include <string_view>

#include "comp/kalvozub2/print/print_utils.h"
#include "comp/kalvozub2/print/template/built_in_template.h"
#include "plugin/entry/exports.h"
#include "plugin/entry/validator.h"
#include "plugin/euer/euer_processing_steps.h"
#include "plugin/services/plugin_properties.h"
#include "util/version.h"

namespace kalvo::euer {
namespace {

// Tools find the versions in the library's file by these markers.
[[gnu::used]] constexpr char productVersionMarker[] = "§KALVOVERSIONPROD=33, 3, 6, 0";
// The attribute keeps the array in the binary even if the compiler finds no need for it.
[[gnu::used]] constexpr char fileVersionMarker[] = "§KALVOVERSIONFILE=2021, 2, 21, 1";

constexpr int pluginType = 2;

std::string versionIn(std::string_view marker) {
    // Takes what follows the first "=", here "33, 3, 6, 0" for the product. Without a "=" the
    // position wraps round to 0 and the whole text is returned.
    return std::string(marker.substr(marker.find('=') + 1));
}

}  // namespace

bool kalvo_plugin2_initialize(iface::IPluginHost* host) {
    host->setVersionInfo(versionIn(productVersionMarker), versionIn(fileVersionMarker), util::getApiVersion());

    const iface::PluginPropertyMap euerProperties = zub2::buildPluginProperties(getValidator());
    // The take-over has a map of its own, so that its "Datenart" does not show up in the EUER
    // registrations.
    const iface::PluginPropertyMap takeOverProperties = zub2::buildPluginProperties(getValidator());
    (*takeOverProperties)["Datenart"] = takeOverDataKind;

    using enum iface::ServiceType;
    // All calls pass the same map, so a host that keeps the handle also sees entries added later.
    const auto forEuer = [&](iface::ServiceType type, const char* factory) {
        host->registerServiceFactory(type, factory, "EUER_2017", euerProperties);
    };
    const auto forTakeOver = [&](iface::ServiceType type, const char* factory) {
        host->registerServiceFactory(type, factory, "EUERDueKTX_2017", takeOverProperties);
    };
    forEuer(SelectList, "kalvo_plugin_get_selectlistservice_euer");
    forEuer(ProcessingInfo, "kalvo_plugin_get_processinginformation_service_euer");
    forEuer(SchemaResolver, "kalvo_plugin_get_schema_resolver_service_euer");
    // Select lists and schemas come from the same factories as for the EUER; only the property map
    // and the registered name differ.
    forTakeOver(SelectList, "kalvo_plugin_get_selectlistservice_euer");
    forTakeOver(ProcessingInfo, "kalvo_plugin_get_processinginformation_service_euerduektx");
    forTakeOver(SchemaResolver, "kalvo_plugin_get_schema_resolver_service_euer");
    forTakeOver(DataProcessing, "kalvo_plugin_get_dataprocessing_service_euerduektx");

    // A host that copies the maps sees the template only on the service that prints.
    (*euerProperties)["Druckvorlage-Information"] =
        zub2::PrintUtils::getTemplateInformation(builtInTemplateDescriptor());
    forEuer(DataProcessing, "kalvo_plugin_get_dataprocessing_service_euer");
    return true;
}

void kalvo_plugin_get_types(std::list<int>* types) {
    // Appends to the host's list and leaves its present entries alone.
    types->push_back(pluginType);
}

}  // namespace kalvo::euer
