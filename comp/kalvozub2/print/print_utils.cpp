/*
 * Carries a print request from the choice of a template to the finished PDFs. `getPageDescription`
 * comes first: it takes the template from the host's settings or inflates the built-in one, and
 * its result is passed to `createPdfs`. That function wraps one data block after another in a
 * `PrintDaten`, gives it a file name and hands it to the engine, stopping at the first failure.
 * Progress and errors go to the host's log, and the outcome is told by return values.
 */
#include "comp/kalvozub2/print/print_utils.h"

#include <algorithm>

#include <zlib.h>

#include "comp/kalvozub2/logging/host_access.h"
#include "comp/kalvozub2/model/zub_nutzdaten_liste.h"
#include "comp/kalvozub2/print/print_daten.h"
#include "sdk/plugin/setting_keys.h"
#include "util/operating_system.h"
#include "util/text/edit.h"

namespace kalvo::zub2::PrintUtils {
namespace {

using iface::HostServiceId;

// Changes `text` only when it names an existing file; then the file's content takes its place.
void replaceByFileIfItNamesOne(iface::IHostContext* context, std::string& text) {
    const auto file = getHostService<HostServiceId::FileSystem>(context);
    if (!file) {
        logError("Interner Fehler: Die Klasse 'IFileSystemObject' konnte nicht instanziiert werden");
        return;
    }
    // The path is kept apart from `text`, which `readFile` overwrites, so that the error message
    // can still name the file.
    const std::string path = callHost([&] {
        file->setPath(text);
        return file->getPath();
    });
    // Not an error: a text that names no file stays and is used as the template itself.
    if (util::fileType(path) != util::FileType::File) {
        return;
    }
    logInfo(
        "Die in den Einstellungen uebergebene Druckvorlage enthaelt keine XML-Praeambel. Interpretiere sie als Dateipfad.");
    if (!callHost([&] { return file->readFile(text); })) {
        logError("Die Druckvorlage \"", path, "\" konnte nicht gelesen werden");
    }
}

// Empty when the settings give none.
std::string readExternalTemplate(iface::IHostContext* context) {
    // This check only adds a line to the log; whether the function goes on depends on the settings
    // object below.
    if (iface::getFactoryFuncById<HostServiceId::Settings>() == nullptr) {
        logError("Factory fuer Kalvo-Einstellungen koennen nicht instanziiert werden");
    }
    const auto* settings = getHostService<HostServiceId::Settings>(context);
    if (settings == nullptr) {
        logError("Kann Objekt fuer Kalvo-Einstellungen nicht instanziieren");
        return {};
    }
    std::string text;
    // A failed read is logged without leaving the function. If `text` is still empty at the end,
    // the caller turns to the built-in template.
    if (callHost([&] { return settings->getString(iface::settings::printTemplate, text); }) !=
        HostResultCode::Success) {
        logError("Die in den Einstellungen uebergebene Druckvorlage konnte nicht ausgelesen werden");
    }
    if (text.find("<?xml") == std::string::npos) {
        replaceByFileIfItNamesOne(context, text);
    }
    return text;
}

// The ticket comes from the document.
std::string asPartOfFileName(std::string ticket) {
    // These two contain no separator, yet they name directories, so they are replaced as a whole.
    if (ticket == "." || ticket == "..") {
        return "_";
    }
    // Both kinds of slash count on every platform, and a null character would end the name early
    // for the system. "../x" becomes ".._x".
    std::ranges::replace_if(
        ticket, [](char c) { return c == '/' || c == '\\' || c == '\0'; }, '_');
    return ticket;
}

// Keeps exceptions derived from `std::exception` inside and turns them into a code, so the loop in
// `createPdfs` has one kind of failure to handle. What is thrown before this call, while
// `PrintDaten` or the file name is built, is not caught here.
template <typename CreatePdf>
HostResultCode printBlock(std::size_t position, const CreatePdf& createPdf) {
    try {
        logDebug("Beginn PDF-Erstellung des ", position, "-ten Nutzdatenblocks");
        const HostResultCode code = createPdf();
        if (code == HostResultCode::Success) {
            logDebug("Beende PDF-Erstellung des ", position, "-ten Nutzdatenblocks: Keine Fehler");
        } else {
            logError("Aufruf der PDF-Erstellung ist gescheitert, Fehlercode = ", code);
        }
        return code;
    } catch (const std::exception& error) {
        logError("Es wurde eine Ausnahme beim Druck erzeugt und gefangen: ", error.what());
        return HostResultCode::GeneralFailure;
    }
}

}  // namespace

bool getPageDescription(iface::IHostContext* context, std::span<const unsigned char> builtInTemplate,
                        const PrintTemplateDescriptor& descriptor, std::string& pageDescription) {
    pageDescription = readExternalTemplate(context);
    if (!pageDescription.empty()) {
        logInfo("kalvo::zub2::PrintUtils::getPageDescription  Externe Druckvorlage verwendet");
        return true;
    }
    // zlib needs the whole target buffer in advance. `inflatedSize` must be the exact size: with a
    // smaller one inflating fails, and with a larger one null characters stay at the end, since
    // the string is not shortened to `length`.
    pageDescription.resize(descriptor.inflatedSize);
    uLongf length = pageDescription.size();
    return uncompress(reinterpret_cast<Bytef*>(pageDescription.data()), &length, builtInTemplate.data(),
                      builtInTemplate.size()) == Z_OK;
}

HostResultCode createPdfs(iface::IHostContext* context, iface::IVorgang& request, iface::IPrintEngine& engine,
                          print2::ObjectFactory& factory, const iface::IDefdaten& defdaten,
                          const std::string& pageDescription, const durvanrules_39_0::IZVValidator* validator,
                          bool firstBlockOnly, int engineArgument) {
    auto* blocks = ZUBNutzdatenListe::of(request);
    if (blocks == nullptr) {
        logError("Keine Nutzdaten vorhanden");
        return HostResultCode::GeneralFailure;
    }
    // An empty list is no error: the loop does not run and the result is `Success`.
    auto count = static_cast<unsigned>(blocks->size());
    if (firstBlockOnly && count > 1) {
        logInfo("Druck erfolgt nur fuer den ersten von ", count, " Nutzdatenbloecken");
        count = 1;
    }
    logInfo("Beginne PDF-Erstellung von ", count, " Nutzdatenbloecken");

    // Taken after the limit above, so printing just the first of three blocks keeps the configured
    // file name without a ticket.
    const bool severalBlocks = count > 1;
    const iface::IVorgangParameter& parameters = request.getParameters();
    for (unsigned position = 0; position < count; ++position) {
        ZUBDaten& block = blocks->at(position);
        PrintDaten data(block, position, count, validator, parameters,
                        getPdfFileName(context, parameters.getPdfFileName(), block.getNutzdatenTicket(), severalBlocks),
                        defdaten);
        const HostResultCode code = printBlock(position, [&] {
            return engine.createPdf(request, data, factory, pageDescription, severalBlocks, 0, engineArgument);
        });
        if (code != HostResultCode::Success) {
            logInfo("Beende PDF-Erstellung: Fehler sind aufgetreten");
            // The blocks after the failed one are neither printed nor renumbered.
            return code;
        }
    }
    logInfo("Beende PDF-Erstellung: Keine Fehler");
    return HostResultCode::Success;
}

std::string getPdfFileName(iface::IHostContext* /*context*/, const std::string& configuredName,
                           const std::string& ticket, bool severalBlocks) {
    if (!severalBlocks) {
        return configuredName;
    }
    // Cleaned before either use below, so both ways of building the name get the same ticket text.
    const std::string safeTicket = asPartOfFileName(ticket);
    if (configuredName.find("%t") != std::string::npos) {
        return util::replaceAll(configuredName, "%t", safeTicket);
    }
    util::Path directory;
    util::Path stem;
    util::Path extension;
    // The ticket joins the stem after the split, so a point in it is not taken for the extension:
    // "out/erkl.pdf" with the ticket 7.1 gives "out/erkl_7.1.pdf". Blocks with equal tickets get
    // equal names.
    util::Path(configuredName).split(directory, stem, extension);
    return (directory / (stem + '_' + safeTicket + extension)).string();
}

std::string getTemplateInformation(const PrintTemplateDescriptor& descriptor) {
    return joinParts(descriptor.name, '*', descriptor.label);
}

}  // namespace kalvo::zub2::PrintUtils
