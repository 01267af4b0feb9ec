// The exports of `BaseFixation2` that come from the declaration's header and fields.

#include "comp/kalvozub2/model/zub_daten.h"
#include "comp/kalvozub2/print/document_type.h"
#include "comp/kalvozub2/print/fixations/base_fixation2.h"
#include "comp/kalvozub2/print/print_log.h"
#include "util/text/conversions.h"
#include "util/text/trim.h"

namespace kalvo::print2::businesslogic {
namespace {

// Writes print variables taken from the declaration: tax number, assessment period, tax office,
// taxpayer names, configured fields and the closing text. The methods are independent steps that
// share nothing but the maps passed in, where `parameters` supplies wording and field ids and
// `exports` takes the results. The closing text also reads the document type from `exports`, so
// that variable must be set before. When input is missing or cannot be converted, the methods log
// it and leave the variable out or fall back to a simpler text.
constexpr std::string_view blockText = "export.block103031.beschreibung";

// Starts at index 0, so month 1 is found at `code - 1`.
constexpr const char* monthNames[] = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                                      "Juli",   "August",  "September", "Oktober", "November", "Dezember"};

// Translates a period code into words: 1 to 12 are months, 19 is the whole year and 41 to 44 are
// quarters. Code 3 gives "März", and 42 gives 42 - 40 = 2, hence "2. Kalendervierteljahr". An
// empty code counts as the whole year. Codes in between, such as 13 or 45, are logged and give an
// empty text.
std::string periodText(const std::string& periodCode) {
    constexpr std::int32_t wholeYear = 19;
    constexpr std::int32_t quarters = 40;
    const auto code = periodCode.empty() ? wholeYear : util::fromString<std::int32_t>(periodCode);
    if (code == wholeYear) {
        return "Kalenderjahr";
    }
    if (code >= 1 && code <= 12) {
        return monthNames[code - 1];
    }
    if (code > quarters && code <= quarters + 4) {
        return util::toString(code - quarters) + ". Kalendervierteljahr";
    }
    logError("Quartal/Monat im Veranlagungszeitraum nicht aufloesbar: ", periodCode, " - wird ignoriert");
    return {};
}

// The value of each of these fields that exists, with a blank before it.
std::string joinFields(const DataSetServiceKalvoDataImpl& service, std::initializer_list<std::string> ids) {
    std::string text;
    for (const std::string& id : ids) {
        if (const auto* field = service.getDataField(id)) {
            text += " " + field->getValue();
        }
    }
    return text;
}

// Splits the text at each period followed by a blank and writes the pieces to variables numbered
// from 1. "A. B. C" gives "A." in .1, "B." in .2 and "C" in .3. Abbreviations with a blank after
// the period are split as well.
void exportSentences(std::string_view text, SimplyTypedMap& exports) {
    unsigned number = 0;
    const auto exportNext = [&](std::string_view sentence) {
        exports.setStringVariable(zub2::joinParts(blockText, '.', ++number), std::string(sentence));
    };
    for (auto end = text.find(". "); end != std::string_view::npos; end = text.find(". ")) {
        // Keeps the period with its sentence, while the next line also drops the blank, so the
        // following sentence starts clean.
        exportNext(text.substr(0, end + 1));
        text.remove_prefix(end + 2);
    }
    // The rest is written even if no separator was found, so a text of one sentence gives .1, and
    // an empty text gives an empty .1.
    exportNext(text);
}

}  // namespace

bool BaseFixation2::exportSteuernummer(const plugin2::iface::IDefdaten& defdaten, const std::string& taxNumber,
                                       const SimplyTypedMap& parameters, SimplyTypedMap& exports,
                                       std::string_view variable) const {
    std::string printForm;
    // A failed conversion leaves the variable unset and returns false, so the caller decides how
    // to go on.
    if (defdaten.getDruckSteuernummer(taxNumber, printForm) != HostResultCode::Success) {
        logError(messages::taxNumberNotConverted);
        return false;
    }
    exports.setStringVariable(variable, parameters.getText("prefix.steuernummer") + printForm);
    return true;
}

bool BaseFixation2::exportVeranlagungszeitraum(SimplyTypedMap& exports, std::string_view variable,
                                               const std::string& year, const std::string& periodCode) const {
    // Code 41 and year 2023 give "1. Kalendervierteljahr 2023". A code that `periodText` cannot
    // resolve still exports the year, with the blank before it, and the result is true all the
    // same.
    exports.setStringVariable(variable, periodText(periodCode) + " " + year);
    return true;
}

void BaseFixation2::exportUnterfallart(const std::string& unterfallart, SimplyTypedMap& exports) const {
    exports.setStringVariable("export.meta.unterfallart", unterfallart);
}

void BaseFixation2::exportFinanzamtname(const IPrintDaten* printDaten, SimplyTypedMap& exports) const {
    if (printDaten == nullptr) {
        logError(messages::caseNotSet);
        return;
    }
    // The tax office is read from this block type only; with another type nothing is exported.
    const auto* block = dynamic_cast<const zub2::ZUBDaten*>(&printDaten->getNutzdatenblock());
    if (block == nullptr) {
        logError("Steuerfalldaten liegen nicht im erwarteten Format vor");
        return;
    }
    // At this point the name holds the office's number, which serves as the key for the lookup and
    // as the text to print if no name is found.
    std::string name = util::trim(block->getEmpfaenger());
    plugin2::iface::FinanzamtAdresse address;
    // The lookup runs only for a recipient id of "F". Any other id takes the same path as a failed
    // lookup: it is logged and the number is exported.
    if (util::trimView(block->getEmpfaengerId()) == "F" &&
        printDaten->getDefdaten().getFinanzamtAdresse(name, address) == HostResultCode::Success) {
        name = address.nameSuffix.empty() ? address.name : address.name + " " + address.nameSuffix;
    } else {
        logError("Kann Namen fuer Finanzamt mit Nr=", name, " nicht ermitteln - vermerke Nummer");
    }
    exports.setStringVariable("export.meta.finanzamtname", name);
}

void BaseFixation2::exportFieldVariables(const FormatState& state, const SimplyTypedMap& parameters,
                                         SimplyTypedMap& exports, std::string_view listVariable, bool optional) const {
    const std::string& prefix = parameters.getText("prefix.feldvariablen");
    // Each id in the comma-separated list becomes a variable of its own, named by the prefix and
    // the id. With prefix "P." and the list "1,2" these are "P.1" and "P.2".
    for (const std::string& id : PrintUtil_splitStringX(parameters.getText(listVariable), ',')) {
        exportDataField(state, id, exports, prefix + id, optional, "");
    }
}

void BaseFixation2::exportSteuernamen(const DataSetServiceKalvoDataImpl& service, const SimplyTypedMap& parameters,
                                      SimplyTypedMap& exports) const {
    const std::string& surnameId = parameters.getText("feldid.stpfl1.nachname");
    const std::string& firstNameId = parameters.getText("feldid.stpfl1.vorname");
    // With neither id configured the form asks for no names, so this is no error and nothing is
    // logged.
    if (surnameId.empty() && firstNameId.empty()) {
        return;
    }
    const std::string first = util::trim(joinFields(service, {surnameId, firstNameId}));
    if (first.empty()) {
        // Ids are configured but their fields give no text. That is an error unless the parameter
        // declares the name optional with exactly "ja".
        if (parameters.getText("stpfl.name.optional") != "ja") {
            logError("Name(n) fuer Steuerpflichtige(r) nicht exportierbar! Entweder >", surnameId, "< oder >",
                     firstNameId, "< muss im Nutzdatensatz vorhanden sein.");
        }
        return;
    }
    const std::string second = joinFields(
        service, {parameters.getText("feldid.stpfl2.nachname"), parameters.getText("feldid.stpfl2.vorname")});
    // `second` already starts with a blank, so " und" needs none after it: "A B" and " C D" give
    // "A B und C D".
    exports.setStringVariable("export.steuernamen", second.empty() ? first : util::trim(first + " und" + second));
}

void BaseFixation2::exportBlock103031(bool isSigned, bool longForm, const Block103031Names& names,
                                      const SimplyTypedMap& parameters, SimplyTypedMap& exports) const {
    // An unsigned print needs room for a signature by hand, so only this branch exports the
    // signature line.
    if (!isSigned) {
        exports.setStringVariable(blockText, parameters.getText(longForm ? names.unsignedLong : names.unsignedShort));
        exports.setStringVariable("export.block1030.unterschriftlinie", parameters.getText(names.signatureLine));
        return;
    }
    const std::string& text = parameters.getText(longForm ? names.signedLong : names.signedShort);
    // Special layouts print the sentences one by one from the numbered variables. The variable for
    // the whole text then gets "-" in place of the text.
    if (hasSpecialLayout(exports.getText(documentTypeVariable))) {
        exportSentences(text, exports);
        exports.setStringVariable(blockText, "-");
    } else {
        exports.setStringVariable(blockText, text);
    }
}

}  // namespace kalvo::print2::businesslogic
