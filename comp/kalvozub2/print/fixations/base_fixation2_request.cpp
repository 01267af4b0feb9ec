// The exports of `BaseFixation2` that come from the request's parameters.

#include "comp/kalvozub2/print/export_names.h"
#include "comp/kalvozub2/print/fixations/base_fixation2.h"
#include "comp/kalvozub2/print/print_log.h"
#include "util/text/edit.h"
#include "util/time/kalvo_date.h"

namespace kalvo::print2::businesslogic {
namespace {

// Writes print variables drawn from the request: the signed mark, transmission time, hash code,
// test case mark, footer and output file name. The methods read the request and write to the map
// they are given; `exportSigned` writes to the global variables, and `exportFooter` reads program
// and plug-in versions from there, so those must be set first. Optional values that are empty
// leave their variables unset, which lets later steps tell them from real values.
void logTransmissionKind(const plugin2::iface::IPrintDaten& printDaten) {
    logDebug("Steuerfall Versandart: ", printDaten.getParameter().getOperationName());
}

}  // namespace

bool BaseFixation2::isSignedTransmission(const IPrintDaten* printDaten) const {
    if (printDaten == nullptr) {
        logError("Kein Steuerfall übergeben!");
        // The lines below use the pointer without another check, so they rely on `fail` not
        // returning.
        fail("Kein Steuerfall übergeben! - Abbruch.", 663);
    }
    logTransmissionKind(*printDaten);
    return printDaten->getParameter().isAuthenticated();
}

void BaseFixation2::exportSigned(FormatStateVariables& globals, const IPrintDaten* printDaten) const {
    // The mark says what the request says, whatever a derived fixation counts as signed.
    const bool isSigned = BaseFixation2::isSignedTransmission(printDaten);
    // The first mark wins: once the global variable exists, later calls leave it alone. The
    // request is still read before this check, so a missing case fails even when the mark is
    // already set.
    if (globals.hasVariable(exported::isSigned)) {
        logDebug("Ausdruck gilt bereits als signiert: ", globals.getText(exported::isSigned));
        return;
    }
    logTransmissionKind(*printDaten);
    globals.setStringVariable(exported::isSigned, isSigned ? "ja" : "nein");
    logDebug(isSigned ? "Ausdruck gilt als signiert" : "Ausdruck gilt als nicht signiert");
}

void BaseFixation2::exportTransmissionTime(const IPrintDaten* printDaten, SimplyTypedMap& exports) const {
    if (printDaten == nullptr) {
        logError(messages::caseNotSet);
        return;
    }
    const std::string stamp = printDaten->getParameter().getTransmissionTime();
    // Without a stamp both date and time stay unset. `exportIssueDate` in the declaration's
    // preparation tests the date for being empty and then takes the local clock.
    if (stamp.empty()) {
        logDebug("Uebermittlungszeitpunkt nicht gesetzt!");
        return;
    }
    util::KalvoDate moment;
    util::parseTimestamp(stamp, moment);
    exports.setStringVariable(exported::transmissionDate, moment.format("%d.%m.%Y"));
    exports.setStringVariable("export.meta.datenuebermittlung.zeit", moment.format("%H:%M:%S"));
}

void BaseFixation2::exportHashcode(const std::string& hashCode, SimplyTypedMap& exports) const {
    if (!hashCode.empty()) {
        exports.setStringVariable("export.hashcode", hashCode);
    }
}

// The service must already have its print data, since the pointer is used directly. The raw marker
// is exported next to the yes or no derived from it.
void BaseFixation2::exportTestcase(const DataSetServiceKalvoDataImpl& service, SimplyTypedMap& exports) const {
    const auto& request = service.getPrintDaten()->getParameter();
    const std::string marker = request.getTestMarker();
    exports.setStringVariable("datensatz.testmerker", marker);
    logDebug("Testmerker: ", marker);
    logDebug("Hersteller: ", request.getManufacturerId());

    const bool isTestCase = plugin2::iface::marksTestCase(marker);
    logDebug(isTestCase ? "Steuerfall ist ein Testfall" : "Steuerfall ist kein Testfall");
    exports.setStringVariable("export.steuerfall.istTestfall", isTestCase ? "ja" : "nein");
}

void BaseFixation2::exportFooter(const IPrintDaten& printDaten, const FormatStateVariables& globals,
                                 const SimplyTypedMap& /*parameters*/, SimplyTypedMap& exports) const {
    if (std::string footer = printDaten.getParameter().getFooterText(); !footer.empty()) {
        exports.setStringVariable("export.meta.fusstext", std::move(footer));
    }
    // Written even without a footer text. With both versions "33, 3, 6, 0" and the plug-in
    // "checkX" the line reads "gedruckt mit Kalvo-Print 33.3.6/X 33.3.6".
    exports.setStringVariable("export.meta.programmversion",
                              "gedruckt mit Kalvo-Print " + formatVersion(globals.getText(printVersionVariable)) + "/" +
                                  formatPluginName(globals.getText(exported::pluginName)) + " " +
                                  formatVersion(globals.getText(exported::pluginVersion)));
}

// Drops the last group, then turns commas into periods and removes blanks: "33, 3, 6, 0" becomes
// "33, 3, 6" and then "33.3.6". A text without a comma is kept whole, because `rfind` then gives
// `npos`.
std::string BaseFixation2::formatVersion(std::string_view version) const {
    return util::replaceAll(util::replaceAll(version.substr(0, version.rfind(',')), ",", "."), " ", "");
}

std::string BaseFixation2::formatPluginName(std::string_view name) const {
    constexpr std::string_view prefix = "check";
    // Only a leading "check" is removed; a name such as "Ostrel" passes unchanged.
    return std::string(name.starts_with(prefix) ? name.substr(prefix.size()) : name);
}

void BaseFixation2::exportOutputFilename(const plugin2::iface::IVorgangParameter& request, const std::string& base,
                                         const std::string& suffix, SimplyTypedMap& exports) const {
    // Base "2023", data kind "K" and suffix "_7" give "2023K_7.pdf", or "2023K_7_Preview.pdf" for
    // a preview.
    exports.setStringVariable("kalvoprint.output.filename", base + request.getDataKind() + suffix +
                                                                (request.isPreviewPrint() ? "_Preview" : "") + ".pdf");
}

}  // namespace kalvo::print2::businesslogic
