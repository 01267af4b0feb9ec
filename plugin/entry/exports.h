/*
 * Declares the C entry points through which the host starts the plugin and obtains its services.
 * The definitions have no `extern "C"` of their own and take the linkage from here, so their files
 * must include this header.
 */
#pragma once

#include "sdk/plugin/entry_points.h"

// All that the library exports. exports.map names the same eight, and sdk/plugin/entry_points.h has their contracts.

namespace kalvo::euer {

namespace iface = plugin2::iface;

using DataProcessingFactory = iface::ServiceFactoryFunction<iface::IDurvanDataProcessingService>;
using ProcessingInfoFactory = iface::ServiceFactoryFunction<iface::IProcessingInfoService>;
using SchemaResolverFactory = iface::ServiceFactoryFunction<iface::ISchemaResolverService>;
using SelectListFactory = iface::ServiceFactoryFunction<iface::ISelectListService>;

extern "C" {

KALVO_SDK_API iface::InitializeFunction kalvo_plugin2_initialize;
KALVO_SDK_API iface::GetTypesFunction kalvo_plugin_get_types;
// Registration passes the factory names to the host as strings, so a renamed function must be
// renamed there too.
KALVO_SDK_API DataProcessingFactory kalvo_plugin_get_dataprocessing_service_euer;
KALVO_SDK_API DataProcessingFactory kalvo_plugin_get_dataprocessing_service_euerduektx;
KALVO_SDK_API ProcessingInfoFactory kalvo_plugin_get_processinginformation_service_euer;
KALVO_SDK_API ProcessingInfoFactory kalvo_plugin_get_processinginformation_service_euerduektx;
// This factory and the next are registered for both data kinds.
KALVO_SDK_API SchemaResolverFactory kalvo_plugin_get_schema_resolver_service_euer;
KALVO_SDK_API SelectListFactory kalvo_plugin_get_selectlistservice_euer;

}  // extern "C"

}  // namespace kalvo::euer
