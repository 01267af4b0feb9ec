/*
 * Checks a delivery as a whole before it is processed or printed: how many blocks it holds,
 * whether tickets repeat, and whether the PDF files of a print can be written. Each step fetches
 * the delivery through findDelivery and answers with the first code that is not Success, adding
 * nothing to the result collection. The steps share no state. The print check is the only one that
 * touches the file system, and it can create files there.
 */
#include "plugin/steps/delivery_checks.h"

#include <set>
#include <string_view>

#include "comp/kalvozub2/logging/host_access.h"
#include "comp/kalvozub2/print/print_utils.h"
#include "plugin/steps/exclusive_open.h"
#include "plugin/steps/step_adapters.h"

namespace kalvo::zub2 {
namespace {

// Null gets no log line here because findDelivery has already written one; an empty list is logged
// here.
HostResultCode checkHasBlocks(const ZUBNutzdatenListe* delivery) {
    if (delivery == nullptr) {
        return HostResultCode::InconsistentState;
    }
    if (delivery->size() == 0) {
        logError("Interner Fehler: Es liegen keine Nutzdaten vor");
        return HostResultCode::InternalFailure;
    }
    return HostResultCode::Success;
}

// Asks for the factory function first, so that the log tells a missing factory from a factory that
// gave no object. The caller gets null in both cases and must test for it.
std::unique_ptr<iface::IFileSystemObject> makeFileSystemObject(iface::IHostContext* context) {
    if (iface::getFactoryFuncById<iface::HostServiceId::FileSystem>() == nullptr) {
        logError("Factory fuer Dateisystemobjekt kann nicht instanziiert werden");
        return nullptr;
    }
    auto file = getHostService<iface::HostServiceId::FileSystem>(context);
    if (!file) {
        logError("Dateisystemobjekt kann nicht instanziiert werden");
    }
    return file;
}

HostResultCode checkPdfFile(const std::string& name, iface::IFileSystemObject& file) {
    if (name.empty()) {
        logError("Vollstaendiger PDF-Dateiname kann nicht bestimmt werden");
        return HostResultCode::InternalFailure;
    }
    // The checks and create() below take no name, so the path has to be set before them. One
    // object serves one file after another this way.
    file.setPath(name);
    if (file.check(iface::FileCheck::Exists)) {
        // canOpenExclusively opens without creating, so it makes sense only after the Exists
        // check. It also catches a writable file that another opener holds locked.
        if (!file.check(iface::FileCheck::Writable) || !canOpenExclusively(name)) {
            logError("PDF-Datei fuer Ausdruck kann nicht beschrieben werden: ", name);
            return HostResultCode::PdfNotWritable;
        }
        return HostResultCode::Success;
    }
    if (!file.create()) {
        logError("PDF-Datei fuer Ausdruck kann nicht angelegt werden: ", name);
        return HostResultCode::PdfNotWritable;
    }
    file.finishCreate(0);
    return HostResultCode::Success;
}

}  // namespace

HostResultCode NoSammeldatenAllowed::process(iface::IVorgang& request, const ProcessingContext& /*context*/,
                                             ZubResultCollection& /*results*/) {
    const ZUBNutzdatenListe* delivery = findDelivery(request);
    // Null is left to checkHasBlocks. A list of 0 blocks ends as InternalFailure, 1 as Success and
    // 2 as TooManyDataBlocks.
    if (delivery != nullptr && delivery->size() > 1) {
        logError("Mehr als ein Nutzdatenblock gefunden. Sammeldaten sind bei dieser Datenart nicht erlaubt.");
        return HostResultCode::TooManyDataBlocks;
    }
    return checkHasBlocks(delivery);
}

HostResultCode CheckNutzdatenTickets::process(iface::IVorgang& request, const ProcessingContext& /*context*/,
                                              ZubResultCollection& /*results*/) {
    const ZUBNutzdatenListe* delivery = findDelivery(request);
    if (const HostResultCode code = checkHasBlocks(delivery); code != HostResultCode::Success) {
        return code;
    }
    logDebug("NutzdatenTickets-Checks");
    // The set holds views, not copies, so the tickets must stay alive and unchanged until the loop
    // ends.
    std::set<std::string_view> tickets;
    for (std::size_t position = 0; position < delivery->size(); ++position) {
        const std::string& ticket = delivery->at(position).getNutzdatenTicket();
        // insert() answers false in second when an equal ticket is already there. For A, B, A the
        // third block is refused.
        if (!tickets.insert(ticket).second) {
            logError("Nutzdatenticket ", ticket, " kommt mehrfach vor");
            return HostResultCode::DuplicateTicket;
        }
    }
    return HostResultCode::Success;
}

HostResultCode CheckPrintWriteAccess::process(iface::IVorgang& request, const ProcessingContext& context,
                                              ZubResultCollection& /*results*/) {
    const iface::IVorgangParameter& parameters = request.getParameters();
    if (!parameters.isPdfPrint()) {
        return HostResultCode::Success;
    }
    const ZUBNutzdatenListe* delivery = findDelivery(request);
    if (delivery == nullptr) {
        return HostResultCode::InconsistentState;
    }
    const auto file = makeFileSystemObject(context.hostContext);
    if (!file) {
        return HostResultCode::InternalFailure;
    }
    HostResultCode code = HostResultCode::Success;
    // The first file that fails ends the loop, and its code becomes the answer. An empty delivery
    // gives Success here.
    for (std::size_t position = 0; position < delivery->size() && code == HostResultCode::Success; ++position) {
        // The last argument is true from two blocks on and false for a single one; the ticket is
        // passed in both cases.
        const std::string name =
            PrintUtils::getPdfFileName(context.hostContext, parameters.getPdfFileName(),
                                       delivery->at(position).getNutzdatenTicket(), delivery->size() > 1);
        code = callHost([&] { return checkPdfFile(name, *file); });
    }
    return code;
}

}  // namespace kalvo::zub2
