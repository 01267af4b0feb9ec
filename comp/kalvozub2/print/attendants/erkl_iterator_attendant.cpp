/*
 * Remembers the Sachbereich of a finished field in a global variable, which outlasts the field's
 * own frame, and prints the legal form field as words with its raw key beside them.
 */
#include "comp/kalvozub2/print/attendants/erkl_iterator_attendant.h"

#include "comp/kalvozub2/print/print_log.h"
#include "sdk/print/variable_names.h"

namespace kalvo::print2 {

void ErklIteratorAttendant::endField(FormatState& state, const DataField& field) {
    // A field without a Sachbereich leaves the remembered one in place, so the next comparison is
    // with the last field that had one.
    if (!field.hasSachbereich()) {
        return;
    }
    if (auto* globals = getVariables(state, Scope::Global)) {
        globals->setStringVariable(getContext_KEY_LETZTER_SB(), field.getSachbereich());
        logDebug("Setze >", getContext_KEY_LETZTER_SB(), "< auf >", field.getSachbereich(), "<");
    }
}

}  // namespace kalvo::print2

namespace kalvo::euer {

void EUERGenericIteratorAttendant::formatValue(const print2::FormatState& state, const print2::DataField& field,
                                               std::string& value, std::string& kzValue) const {
    constexpr std::string_view legalFormField = "6000602";
    // Decided by field id before any formatter is looked up, so the format name has no say here.
    if (field.getBareIdentifier() == legalFormField) {
        value = getRechtsformText(field);
        kzValue = field.getValue();
    } else {
        ErklIteratorAttendant::formatValue(state, field, value, kzValue);
    }
}

}  // namespace kalvo::euer
