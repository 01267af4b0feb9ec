/*
 * Supplies the tests from which the concrete conditions are built. The two getters look up the
 * data-set service and a variable scope and log an error when they find none; the tests turn such
 * a null into false. The field tests look only at the field they are given, while the test for a
 * change of Sachbereich takes the current field from the service and the previous value from the
 * global variables. None of them changes the state.
 */
#include "comp/kalvozub2/print/expressions/basic_bedingung.h"

#include "comp/kalvozub2/print/document_type.h"
#include "comp/kalvozub2/print/print_log.h"
#include "sdk/print/variable_names.h"

namespace kalvo::print2 {
namespace {

bool isPresent(const DataField* field) {
    if (field == nullptr) {
        logDebug("keine Daten vorhanden");
    }
    return field != nullptr;
}

}  // namespace

const DataSetServiceKalvoDataImpl* Basic_Bedingung::getDataSetService(const FormatState& state) {
    const auto* service = DataSetServiceKalvoDataImpl::find(state);
    if (service == nullptr) {
        logError("Kann Service ", DataSetServiceKalvoDataImpl::getDataSetServiceName(),
                 " zum Zugriff auf KalvoData nicht auffinden - Bedingung wird ignoriert");
    }
    return service;
}

const FormatStateVariables* Basic_Bedingung::getVariables(const FormatState& state, Scope scope) {
    const auto* variables = state.getVariables(scope);
    if (variables == nullptr) {
        logError("Kann auf den Variablenspeciher mit Gueltigkeitsbereich ", static_cast<int>(scope),
                 " nicht zugreifen - Bedingung wird ignoriert!");
    }
    return variables;
}

bool Basic_Bedingung::hatKennzahl(const DataField* field) {
    if (!isPresent(field) || !field->hasKennzahl()) {
        return false;
    }
    logDebug("eine kennzahl vorhanden ");
    return true;
}

// A missing Mzi and one other than 1 both give false, but only the missing one is logged.
bool Basic_Bedingung::hatMZI_1(const DataField* field) {
    if (!isPresent(field)) {
        return false;
    }
    if (!field->getMzi()) {
        logDebug("kein Mzi");
    } else if (field->getMzi() == 1) {
        logDebug("Mzi ist 1");
    }
    return field->getMzi() == 1;
}

bool Basic_Bedingung::hatUSB(const DataItemDataField* field, const FormatState& state) {
    if (!isPresent(field) || getDataSetService(state) == nullptr) {
        return false;
    }
    const auto* globals = getVariables(state, Scope::Global);
    // The layout is tested before the field, so in a document of type "FZD" even a field with an
    // Untersachbereich gives false.
    if (globals == nullptr || hasSpecialLayout(globals->getText(documentTypeVariable))) {
        return false;
    }
    logDebug(field->hasUntersachbereich() ? "hat USB" : "hat kein USB");
    return field->hasUntersachbereich();
}

bool Basic_Bedingung::istSachbereichswechsel(const FormatState& state) {
    const auto* service = getDataSetService(state);
    // Stays null when the service is null, so the one test of globals below also guards the use of
    // the service.
    const auto* globals = service != nullptr ? getVariables(state, Scope::Global) : nullptr;
    if (globals == nullptr || !isPresent(service->getCurrentField())) {
        return false;
    }
    const DataField& field = *service->getCurrentField();
    if (!field.hasSachbereich()) {
        logDebug("Kein aktueller Sachbereich");
        return false;
    }
    // Only read here, so the answer stays the same until other code stores a new value. With "20"
    // stored, a field in "20" is no change and one in "21" is; with nothing stored, the first
    // Sachbereich counts as a change.
    const auto last = globals->getStringVariable(getContext_KEY_LETZTER_SB());
    if (!last) {
        logDebug("Kein vorangangener Sachbereich");
        return true;
    }
    logDebug("Letzter Sachbereich ist=", *last);
    if (field.getSachbereich() == *last) {
        return false;
    }
    logDebug("Aktueller Sachbereich ist=", field.getSachbereich());
    return true;
}

}  // namespace kalvo::print2
