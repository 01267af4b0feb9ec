/*
 * Fills the variables that a declaration's template reads. evaluate first makes sure of the
 * service, the print data and the global variables, then runs the export steps one after another.
 * Values that other print classes need, such as the operating mode, go into the global variables,
 * while the rest go into the exports map. The steps are virtual, so a form's own fixation can
 * replace one and keep the sequence.
 */
#include "comp/kalvozub2/print/fixations/base_fixation2.h"

#include "comp/kalvozub2/print/export_names.h"
#include "comp/kalvozub2/print/print_log.h"
#include "sdk/print/print_exception.h"
#include "util/text/conversions.h"

namespace kalvo::print2::businesslogic {
namespace {

// A print mode that is not set is read as 0. The number is not checked here; textsOf deals with
// one that names no mode.
PrintMode printModeOf(const FormatStateVariables& globals) {
    return static_cast<PrintMode>(globals.getIntVariable(getKALVOPRINT2_CONTEXT_PRINT_MODE()).value_or(0));
}

struct PrintModeTexts {
    const char* name;
    const char* note;
    bool isFault = false;
};

// The switch has no default, so a number that matches no mode leaves it and reaches the last
// return. `isFault` makes exportPrintMode log the note as an error, but the texts are exported all
// the same.
PrintModeTexts textsOf(PrintMode mode) {
    switch (mode) {
        case PrintMode::Unknown:
            return {"UNKNOWN", "Unbekannter Druckmodus", true};
        case PrintMode::Preview:
            return {"PREVIEW", "*** Entwurf ***"};
        case PrintMode::Live:
            return {"LIVE", " "};
        case PrintMode::Debug:
            return {"DEBUG", "*** Debugversion ***"};
    }
    return {"UNGUELTIG", "Ungueltiger Druckmodus", true};
}

// `baseName` serves as the name of a property whose value is the name of the variable to set. If
// the property KalvoPrintDebugVariable holds "a.b", the field's value is exported as "a.b".
void exportDebugField(const DataField& field, const std::string& baseName, SimplyTypedMap& exports) {
    const auto* itemField = dynamic_cast<const DataItemDataField*>(&field);
    const auto* item = itemField != nullptr ? itemField->getDataItem() : nullptr;
    if (item == nullptr) {
        logError(messages::noDataItem);
    } else if (const auto variable = item->getProperty(baseName)) {
        exports.setStringVariable(*variable, field.getValue());
    } else {
        logError("Bei Feld mit ID >", baseName, "< ist die Eigenschaft >", item->getId(),
                 "< nicht gesetzt.Konnte Wert nicht laden - Feld wird ignoriert");
    }
}

}  // namespace

void BaseFixation2::evaluate(FormatState& state, std::span<const std::string> /*names*/,
                             const SimplyTypedMap& parameters, SimplyTypedMap& exports) {
    // These checks come before the first export, so a failure leaves nothing half written. fail
    // does not return, which is why the pointers can be used afterwards without an else.
    const auto* service = getDataSetService(state);
    if (service == nullptr) {
        fail("DataSetService nicht vorhanden - BaseFixation wird abgebrochen", 97);
    }
    const IPrintDaten* printDaten = service->getPrintDaten();
    if (printDaten == nullptr) {
        fail(
            "Keine Steuerfalldaten vorhanden. Besteht eine KalvoData Anbindung? Klasse nicht funktionsfaehig - BaseFixation wird abgebrochen",
            102);
    }
    auto* globals = getVariables(state, Scope::Global);
    if (globals == nullptr) {
        fail("Keine globalen Variablen gefunden - BaseFixation wird abgebrochen", 109);
    }

    // Runs before exportOperatingMode, so the client and server hooks called there come after the
    // signature step.
    exportSigned(*globals, printDaten);
    exportTestcase(*service, exports);
    exportOperatingMode(state, *globals);
    exportFooter(*printDaten, *globals, parameters, exports);
    exportHashcode(printDaten->getParameter().getHashCode(), exports);
    exportTransmissionTime(printDaten, exports);
    exportFieldVariables(state, parameters, exports, "feldvariablen.feldids", false);
    exportFieldVariables(state, parameters, exports, "feldvariablen.feldids.optional", true);
    exportDebugVariables(state, exports, "KalvoPrintDebugVariable");
    exportPrintMode(printModeOf(*globals), exports);
    exports.setStringVariable("export.ist_erste_seite_druck",
                              printDaten->getParameter().isFirstPagePrint() ? "1" : "0");
    exports.setStringVariable(exported::copyright, "");
}

void BaseFixation2::exportOperatingMode(const FormatState& state, FormatStateVariables& globals) {
    if (getDataSetService(state) == nullptr) {
        fail("DataSetService nicht vorhanden - exportOperatingMode wird abgebrochen", 164);
    }
    // An operating mode that is already stored is kept, and its hook is not called a second time.
    if (globals.hasVariable(exported::operatingMode)) {
        return;
    }
    const auto given = globals.getStringVariable(operatingModeVariable);
    if (!given) {
        logWarning("Betriebsmodus per Variable ", operatingModeVariable,
                   " NICHT angegeben - Annahme: Client - Betrieb");
    }
    // Only a missing variable means Client. A text that cannot be read as a number becomes 0 and
    // is then judged like any other number.
    const auto mode =
        given ? static_cast<OperatingMode>(util::fromStringOrDefault<std::int32_t>(*given, 0)) : OperatingMode::Client;
    if (mode == OperatingMode::Server) {
        // Stored before the hook is called, so the hook can already read the mode from the global
        // variables.
        globals.setStringVariable(exported::operatingMode, "server");
        onServerMode(globals);
    } else if (mode == OperatingMode::Client) {
        globals.setStringVariable(exported::operatingMode, "client");
        onClientMode(globals);
    } else {
        // No hook is called for such a mode. The transmission conditions treat this text as if no
        // mode were given.
        globals.setStringVariable(exported::operatingMode, "unbekannt");
        logError("Unbekannter Betriebsmodus von kalvoprint: ", static_cast<int>(mode));
    }
    if (given) {
        logDebug("KalvoPrint Betriebsmodus: ", globals.getText(exported::operatingMode));
    }
}

void BaseFixation2::exportPrintMode(PrintMode mode, SimplyTypedMap& exports) const {
    const PrintModeTexts texts = textsOf(mode);
    if (texts.isFault) {
        logError(texts.note);
    }
    exports.setStringVariable("export.druckmodus", texts.name);
    exports.setStringVariable("export.druckmodus.hinweis", texts.note);
}

// Missing data end this step with a log line at most, whereas evaluate throws for them, so a call
// from elsewhere does not stop the print.
void BaseFixation2::exportDebugVariables(const FormatState& state, SimplyTypedMap& exports,
                                         const std::string& baseName) const {
    const auto* service = getDataSetService(state);
    if (service == nullptr) {
        return;
    }
    if (service->getPrintDaten() == nullptr) {
        logError(messages::noCaseData);
        return;
    }
    const auto* globals = getVariables(state, Scope::Global);
    if (globals == nullptr) {
        return;
    }
    if (printModeOf(*globals) != PrintMode::Debug) {
        logDebug(
            "Debug-Variablen wurden nicht gesetzt, da diese Funktionalitaet nur im Druckmodus >DEBUG< moeglich ist!");
        return;
    }
    // Counts up from 1 and stops at the first number without a field: with .1, .2 and .4 present,
    // .4 is not exported. A field that lacks the property is logged, and the count goes on.
    for (unsigned number = 1; const auto* field = service->getDataField(baseName + "." + util::toString(number));
         ++number) {
        exportDebugField(*field, baseName, exports);
    }
}

// `line` is passed on as the caller gives it. The callers use fixed numbers, which do not follow
// when code is moved.
void BaseFixation2::fail(const std::string& message, int line) {
    throw PrintException(message, R"(comp\kalvozub2\print\fixations\BaseFixation2)", line);
}

}  // namespace kalvo::print2::businesslogic
