#pragma once

#include "sdk/plugin/host_services.h"

namespace kalvo::zub2 {

namespace iface = plugin2::iface;

/// The one data version that the plug-in has schemas for.
inline constexpr int supportedDatenVersion = 11;

/// The data version of the declaration schemas, as the host's settings give it now; 8 when they do not.
int getDatenVersion(iface::IHostContext* context);

/// The namespace of the declaration document; "Nicht unterstuetzt" for a data version that has none.
const char* getSchemaNamespace(int datenVersion);
const char* getSchemaNamespace(iface::IHostContext* context);

}  // namespace kalvo::zub2
