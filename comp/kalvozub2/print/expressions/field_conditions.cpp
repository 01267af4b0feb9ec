/*
 * Evaluates the conditions on the current field by joining the tests of the base class. Each
 * evaluate fetches the data-set service first and answers false without it. The conditions on the
 * Untersachbereich also need the field as a DataItemDataField, which currentItem delivers or
 * throws for.
 */
#include "comp/kalvozub2/print/expressions/field_conditions.h"

#include "comp/kalvozub2/print/document_type.h"
#include "sdk/print/print_exception.h"
#include "sdk/print/variable_names.h"

namespace kalvo::print2 {
namespace {

// A null field fails the cast too, so the result is never null. `source` tells which condition
// threw, since the line number is the one in this helper for every caller.
const DataItemDataField* currentItem(const DataSetServiceKalvoDataImpl& service, const char* source) {
    const auto* item = dynamic_cast<const DataItemDataField*>(service.getCurrentField());
    if (item == nullptr) {
        throw IllegalStateException("DataField scheint nicht vom Typ DataItemDataField zu sein!", source, __LINE__);
    }
    return item;
}

}  // namespace

bool Bedingung_hatKennzahl_istSachbereichswechsel::evaluate(const FormatState& state) const {
    const auto* service = getDataSetService(state);
    return service != nullptr && hatKennzahl(service->getCurrentField()) && istSachbereichswechsel(state);
}

// A field with a Kennzahl but no Sachbereich counts as unchanged, so the condition holds for it.
bool Bedingung_hatKennzahl_keinSachbereichswechsel::evaluate(const FormatState& state) const {
    const auto* service = getDataSetService(state);
    return service != nullptr && hatKennzahl(service->getCurrentField()) && !istSachbereichswechsel(state);
}

bool Bedingung_hatMZI_1::evaluate(const FormatState& state) const {
    const auto* service = getDataSetService(state);
    return service != nullptr && hatMZI_1(service->getCurrentField());
}

bool Bedingung_hatMZI_1_istSachbereichswechsel::evaluate(const FormatState& state) const {
    const auto* service = getDataSetService(state);
    return service != nullptr && hatMZI_1(service->getCurrentField()) && istSachbereichswechsel(state);
}

bool Bedingung_hatUSB::evaluate(const FormatState& state) const {
    const auto* service = getDataSetService(state);
    const auto* globals = service != nullptr ? getVariables(state, Scope::Global) : nullptr;
    // Tested before the cast, so a document with a special layout, such as "KEeU", gives false
    // even when the field is not a data item's. The two conditions below cast first and throw in
    // that case.
    if (globals == nullptr || hasSpecialLayout(globals->getText(documentTypeVariable))) {
        return false;
    }
    return hatUSB(currentItem(*service, R"(comp\kalvozub2\print\expressions\Bedingung_hatUSB)"), state);
}

bool Bedingung_hatUSB_hatKennzahl::evaluate(const FormatState& state) const {
    const auto* service = getDataSetService(state);
    if (service == nullptr) {
        return false;
    }
    const auto* item = currentItem(*service, R"(comp\kalvozub2\print\expressions\Bedingung_hatUSB_hatKennzahl)");
    return hatKennzahl(item) && hatUSB(item, state);
}

bool Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel::evaluate(const FormatState& state) const {
    const auto* service = getDataSetService(state);
    if (service == nullptr) {
        return false;
    }
    const auto* item =
        currentItem(*service, R"(comp\kalvozub2\print\expressions\Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel)");
    // A field whose Mzi is not 1 ends the test before any global variable is read.
    return hatMZI_1(item) && istSachbereichswechsel(state) && hatUSB(item, state);
}

}  // namespace kalvo::print2
