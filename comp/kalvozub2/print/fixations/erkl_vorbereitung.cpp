/*
 * Prepares the print variables of a tax declaration. `evaluate` first checks that service, case
 * data and a declaration block are there, then runs `BaseFixation2` on the same maps, and after
 * that adds the variables taken from the declaration and its request. The order matters because
 * some helpers read what is already in `exports`, such as the transmission date and the document
 * type. Apart from the maps passed in, the helpers share no state, and each writes its own
 * variables.
 */
#include "comp/kalvozub2/print/fixations/erkl_vorbereitung.h"

#include "comp/kalvozub2/model/zub_erkl_daten.h"
#include "comp/kalvozub2/print/document_type.h"
#include "comp/kalvozub2/print/export_names.h"
#include "comp/kalvozub2/print/fixations/base_fixation2.h"
#include "comp/kalvozub2/print/print_log.h"
#include "util/text/cut.h"
#include "util/text/number_text.h"
#include "util/text/trim.h"
#include "util/time/kalvo_date.h"

namespace kalvo::print2 {
namespace {

using plugin2::iface::IDefdaten;
using zub2::ZUBErklDaten;

// These are keys into the parameters, not the texts themselves. `exportBlock103031` chooses among
// them by signature and by length.
constexpr businesslogic::Block103031Names closingTexts{.signedLong = "1031_lang",
                                                       .signedShort = "1031_kurz",
                                                       .unsignedLong = "1030_lang",
                                                       .unsignedShort = "1030_kurz",
                                                       .signatureLine = "1030_unterschriftlinie"};

// Prefers the transmission date already in `exports` and uses the local clock only if there is
// none. It must therefore run after the step that exports that date, or the print would show the
// day of printing.
void exportIssueDate(SimplyTypedMap& exports) {
    std::string date = exports.getText(exported::transmissionDate);
    if (date.empty()) {
        logInfo("Lokale Rechnerzeit ermitteln.");
        date = util::KalvoDate().format("%d.%m.%Y");
    }
    exports.setStringVariable("export.meta.ausfertigungsdatum", date);
}

// True if the declaration's header or field 0100076 asks for it, and the closing text then takes
// its long form. The header value is trimmed and may be "ja" or "1", while the field must be
// exactly "1".
bool wantsNoticeData(const ZUBErklDaten& declaration, const DataSetServiceKalvoDataImpl& service) {
    const std::string_view bescheid = util::trimView(declaration.getBescheid());
    const auto* wish = service.getDataField("0100076");
    return bescheid == "ja" || bescheid == "1" || (wish != nullptr && wish->getValue() == "1");
}

void exportManufacturerId(const std::string& id, const SimplyTypedMap& parameters, SimplyTypedMap& exports) {
    // Without an id a single blank is exported, so the variable exists and the prefix does not
    // stand there alone.
    exports.setStringVariable("export.schluesselbereich.herstellerid",
                              id.empty() ? " " : parameters.getText("schluesselbereich.prefixFuerSteuerIds") + id);
}

// A number that cannot be converted still tells whose pages these are.
std::string printFormOf(const std::string& taxNumber, const IDefdaten& defdaten) {
    std::string printForm;
    if (defdaten.getDruckSteuernummer(taxNumber, printForm) != HostResultCode::Success) {
        logError(messages::taxNumberNotConverted);
        // Replaces whatever the failed conversion may have left in the text.
        printForm = taxNumber;
    }
    return util::trim(printForm);
}

void exportTaxNumberOrOrderKey(const ZUBErklDaten& declaration, const IDefdaten& defdaten,
                               const SimplyTypedMap& parameters, SimplyTypedMap& exports) {
    // Sets the three variables together, so that first page, its "sb" variant and further pages
    // always come from the same case.
    const auto exportTexts = [&](std::string firstPage, std::string firstPageSb, std::string furtherPages) {
        exports.setStringVariable("steuernummer_oder_ordnungsbegriff_seite1", std::move(firstPage));
        exports.setStringVariable("steuernummer_oder_ordnungsbegriff_seite1_sb", std::move(firstPageSb));
        exports.setStringVariable("steuernummer_oder_ordnungsbegriff_seite2ff", std::move(furtherPages));
    };
    const std::string number = declaration.getStNr();
    // "S" stands for a tax number, which is printed alike in all three places, and "O" for an
    // order key. Any other kind is logged and leaves all three variables unset.
    if (declaration.getOrdNrArt() == "S") {
        const std::string& text = parameters.getText("prefix.steuernummer") + printFormOf(number, defdaten);
        exportTexts(text, text, text);
    } else if (declaration.getOrdNrArt() == "O") {
        const std::string& prefix = parameters.getText("prefix.ordnungsbegriff");
        const std::string& firstPage = parameters.getText("ordnungsbegriff.text.stb_erste_seite_druck");
        // A configured text replaces the key on the first page only; further pages keep the
        // number. With prefix "P ", number 77 and text "X" the first page shows "P X", the "sb"
        // variant a blank and the further pages "P 77".
        exportTexts(prefix + (firstPage.empty() ? number : firstPage), " ", prefix + number);
    } else {
        logError("Weder Steuernummer noch Ordnungsbegriff sind verfuegbar!");
    }
}

void exportAssessmentPeriod(const std::string& year, SimplyTypedMap& exports) {
    exports.setStringVariable(exported::assessmentPeriod, year);
    // Drops the first two characters and keeps the next two, so "2023" becomes "23".
    exports.setStringVariable("export.meta.veranlagungszeitraum.kurzform", util::left(util::dropLeft(year, 2), 2));
}

void exportTelephone(const DataSetServiceKalvoDataImpl& service, const SimplyTypedMap& parameters,
                     SimplyTypedMap& exports) {
    const std::string& id = parameters.getText("mitwirkung.telefon.feldid");
    const auto* field = service.getDataField(id);
    // A missing telephone field is normal, so it is noted for debugging only and neither variable
    // is set.
    if (field == nullptr) {
        logDebug("Daten für das Feld ", id, " (Telefonnummer im Bereich Mitwirkung) wurden nicht gefunden.");
        return;
    }
    const std::string& value = field->getValue();
    const std::string prefix =
        util::isInteger(value) ? parameters.getText("mitwirkung.telefon.prefixWennNumerisch") : "";
    // The document type must already be in `exports`. It decides which of two variables gets the
    // number, and the other stays unset.
    const bool atTheEnd = hasSpecialLayout(exports.getText(documentTypeVariable));
    exports.setStringVariable(
        atTheEnd ? "export.mitwirkung.aufbereiteteTelefonNr.ende" : "export.mitwirkung.aufbereiteteTelefonNr",
        prefix + value);
}

// Joins the tax number and the ids that are present with underscores: "1", "A" and "B" give
// "1_A_B", and without the first id "1_B". The result becomes the last part of the output file
// name.
std::string taxpayerKeyOf(const ZUBErklDaten& declaration) {
    std::string key = declaration.getStNr();
    for (const std::string& id : {declaration.getID(), declaration.getIDEhefrau()}) {
        if (!id.empty()) {
            key += "_" + id;
        }
    }
    return key;
}

}  // namespace

void ErklVorbereitung::evaluate(FormatState& state, std::span<const std::string> names,
                                const SimplyTypedMap& parameters, SimplyTypedMap& exports) {
    const auto* service = getDataSetService(state);
    // The checks down to the block type come before the first export, so an early return leaves
    // the map as it was.
    if (service == nullptr) {
        return;
    }
    const auto* printDaten = service->getPrintDaten();
    if (printDaten == nullptr) {
        logError(messages::noCaseData);
        return;
    }
    const auto* declaration = dynamic_cast<const ZUBErklDaten*>(&printDaten->getNutzdatenblock());
    if (declaration == nullptr) {
        logError("Steuerfalldaten liegen in einem unbekannten Format vor");
        return;
    }
    const auto& request = printDaten->getParameter();

    businesslogic::BaseFixation2 general;
    // Runs before the additions below, because they read from `exports` and, where names coincide,
    // have the last word.
    general.evaluate(state, names, parameters, exports);
    general.exportFinanzamtname(printDaten, exports);
    general.exportSteuernamen(*service, parameters, exports);
    general.exportUnterfallart(declaration->getUnterfallart(), exports);
    exportIssueDate(exports);
    // Asks the request itself whether it is authenticated, without going through
    // `isSignedTransmission`.
    general.exportBlock103031(request.isAuthenticated(), wantsNoticeData(*declaration, *service), closingTexts,
                              parameters, exports);
    exportManufacturerId(request.getManufacturerId(), parameters, exports);
    exportTaxNumberOrOrderKey(*declaration, printDaten->getDefdaten(), parameters, exports);
    exports.setStringVariable("export.meta.telenummer", declaration->getTeleNummer());
    exports.setStringVariable("export.meta.vorgang", declaration->getVorgang());
    exportAssessmentPeriod(declaration->getZeitraum(), exports);
    exportTelephone(*service, parameters, exports);
    exports.setStringVariable(exported::copyright, declaration->getCopyright());
    // The period leads the file name, and the taxpayer's key follows the data kind.
    general.exportOutputFilename(request, declaration->getZeitraum(), taxpayerKeyOf(*declaration), exports);
}

}  // namespace kalvo::print2
