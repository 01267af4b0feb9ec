/*
 * Carries out the host's requests for an EÜR by handing them to the readers, the writer, the
 * processing steps and the print helpers. Each operation runs its work inside one guard that turns
 * a failure of a host service into a result code. Processing also merges results: it reads the
 * incoming document, lets the steps add their findings and writes everything back into the same
 * string.
 */
#include "plugin/services/euer_data_processing_service.h"

#include "comp/kalvozub2/logging/host_access.h"
#include "comp/kalvozub2/print/print_classes.h"
#include "comp/kalvozub2/print/print_utils.h"
#include "plugin/declaration/erkl_steuer_writer.h"
#include "plugin/declaration/erklaerungssteuer_reader.h"
#include "plugin/euer/euer_processing_steps.h"
#include "plugin/result/result_document.h"

namespace kalvo::euer {
namespace {

// Catches HostServiceError alone; other exceptions pass on to the caller. The operation must
// return a HostResultCode, which is handed through unchanged.
template <class Operation>
HostResultCode unlessHostFails(const Operation& operation) {
    try {
        return operation();
    } catch (const zub2::HostServiceError& error) {
        zub2::logError(error.what());
        return HostResultCode::InternalFailure;
    }
}

}  // namespace

HostResultCode EUERDataProcessingService::readZds(iface::IVorgang& request) const {
    return unlessHostFails([&] { return zub2::ErklaerungssteuerReader(getContext()).readZds(request, meta()); });
}

HostResultCode EUERDataProcessingService::readNds(iface::IVorgang& request) const {
    return unlessHostFails([&] { return zub2::ErklaerungssteuerReader(getContext()).readNds(request, meta()); });
}

HostResultCode EUERDataProcessingService::writeNutzdaten(iface::IVorgang& request) const {
    // The header fields are written as the Vorsatz, not as a form.
    const zub2::VordruckNamen names{{"Vorsatzdat", ""}};
    return unlessHostFails([&] { return zub2::ErklSteuerWriter::write(getContext(), request, meta(), names); });
}

HostResultCode EUERDataProcessingService::process(iface::IVorgang& request, const iface::IDefdaten& defdaten,
                                                  const iface::IFehlerTextProvider& texts, std::string& resultXml,
                                                  std::string& secondText) const {
    const iface::IVorgangParameter& parameters = request.getParameters();
    EUERProcessingSteps steps(validator_, parameters.getDataKind());
    // Read outside the guard, so an XmlError reaches the caller, with both output texts still as
    // they were.
    zub2::ZubResultCollection results = zub2::readResultDocument(resultXml);
    const HostResultCode outcome = unlessHostFails([&] {
        const HostResultCode code = steps.process(request, {getContext(), defdaten, texts}, results);
        // Otherwise the caller keeps the incoming document. The same holds if writing throws,
        // because the assignment happens only after the new text is complete.
        if (isProcessingOk(code)) {
            resultXml = zub2::writeResultDocument(getContext(), parameters, results);
        }
        return code;
    });
    // Emptied whatever the code is, including after a host failure caught by the guard.
    secondText.clear();
    return outcome;
}

HostResultCode EUERDataProcessingService::print(iface::IVorgang& request, const iface::IDefdaten& defdaten,
                                                iface::IPrintEngine& engine) const {
    return unlessHostFails([&] {
        // Without a template the engine is called all the same, and refuses.
        std::string pageDescription;
        zub2::PrintUtils::getPageDescription(getContext(), printTemplate_, descriptor_, pageDescription);
        print2::ObjectFactory factory;
        // The factory must know the classes before createPdfs receives it. Like the page
        // description, it is local and lives only for this call.
        registerPrintClasses(factory);
        return zub2::PrintUtils::createPdfs(getContext(), request, engine, factory, defdaten, pageDescription,
                                            &validator_, /*firstBlockOnly=*/false, /*engineArgument=*/0);
    });
}

}  // namespace kalvo::euer
