/*
 * Reads the data version from the host's settings and maps it to the schema namespace, which one
 * version alone has.
 */
#include "plugin/declaration/data_version.h"

#include "comp/kalvozub2/logging/host_access.h"
#include "sdk/plugin/setting_keys.h"

namespace kalvo::zub2 {

int getDatenVersion(iface::IHostContext* context) {
    // Differs from the supported version 11, so a host that gives no number gets "Nicht
    // unterstuetzt" from getSchemaNamespace.
    constexpr int defaultVersion = 8;
    return readIntSetting(context, iface::settings::dataVersion).value_or(defaultVersion);
}

const char* getSchemaNamespace(int datenVersion) {
    return datenVersion == supportedDatenVersion ? "http://kalvo.example/durvanxml/schema/v11" : "Nicht unterstuetzt";
}

const char* getSchemaNamespace(iface::IHostContext* context) {
    return getSchemaNamespace(getDatenVersion(context));
}

}  // namespace kalvo::zub2
