/*
 * Creates the services that the host obtains through the exported factory functions. Each factory
 * wraps the host context, builds its service under a smart pointer and releases it, so the caller
 * receives a raw pointer that nothing here deletes. The two data kinds differ in their processing
 * information and in the print template, while the rule set is one shared object.
 */
#include <memory>
#include <utility>

#include "comp/kalvozub2/print/template/built_in_template.h"
#include "plugin/entry/exports.h"
#include "plugin/entry/validator.h"
#include "plugin/euer/euer_processing_steps.h"
#include "plugin/services/euer_data_processing_service.h"
#include "plugin/services/processing_info_service.h"
#include "plugin/services/schema_resolver_service.h"
#include "plugin/services/select_list_service.h"
#include "util/text/conversions.h"

namespace kalvo::euer {
namespace {

using zub2::OwnedHostContext;

/// What sets the two data kinds apart for the host.
struct DataKindInfo {
    // The struct keeps bare pointers, so the texts must outlive it; the callers pass literals and
    // a constant.
    const char* verfahren;
    const char* datenArt;
    // Decides both whether printing is allowed and whether it is forced for sending without a
    // signature.
    bool isPrinted;
};

iface::IProcessingInfoService* makeProcessingInfo(OwnedHostContext context, const DataKindInfo& kind) {
    namespace keys = iface::properties;
    // The smart pointer holds the service until all properties are set, so an exception on the way
    // does not leak it.
    auto service = std::make_unique<zub2::ProcessingInfoService>(std::move(context));
    // Properties are texts, so each flag is converted before it is stored.
    const auto setFlag = [&](const char* key, bool value) { service->setProperty(key, util::toString(value)); };
    service->setProperty(keys::verfahren, kind.verfahren);
    service->setProperty(keys::datenArt, kind.datenArt);
    setFlag(keys::allowNonAuthenticatedTransmission, false);
    setFlag(keys::allowAuthenticatedTransmission, true);
    setFlag(keys::allowPrinting, kind.isPrinted);
    setFlag(keys::allowFirstPagePrinting, false);
    setFlag(keys::forcePrintForSendNoSig, kind.isPrinted);
    setFlag(keys::transformNutzdaten, true);
    setFlag(keys::allowTransportSchluessel, false);
    return service.release();
}

// The span refers to the template's bytes without owning them. The validator is likewise passed
// from a static object, so services created here do not each bring their own rule set.
iface::IDurvanDataProcessingService* makeDataProcessing(OwnedHostContext context,
                                                        std::span<const unsigned char> printTemplate,
                                                        const zub2::PrintTemplateDescriptor& descriptor) {
    return std::make_unique<EUERDataProcessingService>(getValidator(), printTemplate, descriptor, std::move(context))
        .release();
}

}  // namespace

iface::IDurvanDataProcessingService* kalvo_plugin_get_dataprocessing_service_euer(iface::IHostContext* context) {
    return makeDataProcessing(OwnedHostContext(context), builtInTemplate().bytes, builtInTemplateDescriptor());
}

iface::IDurvanDataProcessingService* kalvo_plugin_get_dataprocessing_service_euerduektx(iface::IHostContext* context) {
    // An empty template and a default descriptor, in line with `isPrinted = false` for this data
    // kind.
    return makeDataProcessing(OwnedHostContext(context), {}, {});
}

iface::IProcessingInfoService* kalvo_plugin_get_processinginformation_service_euer(iface::IHostContext* context) {
    return makeProcessingInfo(OwnedHostContext(context),
                              {.verfahren = "DurvanErklaerung", .datenArt = "EUER", .isPrinted = true});
}

iface::IProcessingInfoService* kalvo_plugin_get_processinginformation_service_euerduektx(iface::IHostContext* context) {
    // `takeOverDataKind` is also the name that registration stores as "Datenart" and that
    // `EUERProcessingSteps` compares with, so all three places must go on using the one constant.
    return makeProcessingInfo(
        OwnedHostContext(context),
        {.verfahren = "DurvanDatenuebernahmeKTX", .datenArt = takeOverDataKind, .isPrinted = false});
}

iface::ISchemaResolverService* kalvo_plugin_get_schema_resolver_service_euer(iface::IHostContext* context) {
    return std::make_unique<SchemaResolverService>(OwnedHostContext(context)).release();
}

iface::ISelectListService* kalvo_plugin_get_selectlistservice_euer(iface::IHostContext* context) {
    return std::make_unique<zub2::SelectListService>(getValidator(), OwnedHostContext(context)).release();
}

}  // namespace kalvo::euer
