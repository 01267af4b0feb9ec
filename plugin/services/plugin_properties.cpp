/*
 * Builds the property map that describes the plugin, mostly from values of its rule set.
 */
#include "plugin/services/plugin_properties.h"

#include <string>

namespace kalvo::zub2 {

plugin2::iface::PluginPropertyMap buildPluginProperties(const durvanrules_39_0::IZVValidator& validator) {
    auto properties = plugin2::iface::makePluginPropertyMap();
    const auto copy = [&](const char* property, const char* metaKey) {
        const boost::any value = validator.getWert(metaKey);
        // The cast yields null unless the value is exactly a std::string, so a missing,
        // differently typed or empty value adds no property.
        if (const auto* text = boost::any_cast<std::string>(&value); text != nullptr && !text->empty()) {
            properties->try_emplace(property, *text);
        }
    };
    copy("Label-Information", "Version");
    copy("Branch-Information", "BranchUrsprung");
    copy("Datenart", "Datenart");
    const boost::any vzBasiert = validator.getWert("VZbasiert");
    // Three cases: true copies the year, false the application version, and a value that is no
    // bool adds neither.
    if (const bool* isForOneYear = boost::any_cast<bool>(&vzBasiert); isForOneYear != nullptr && *isForOneYear) {
        copy("Veranlagungszeitraum", "VZ");
    } else if (isForOneYear != nullptr) {
        copy("Version", "AppVersion");
    }
    properties->try_emplace("ZUB Runtime-Version", "39_0");
    return properties;
}

}  // namespace kalvo::zub2
