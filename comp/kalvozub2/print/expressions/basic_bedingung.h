#pragma once

#include "sdk/print/data_set_service.h"
#include "sdk/print/predicate.h"

namespace kalvo::print2 {

/// Base of the plug-in's conditions, none of which keeps state. A condition that misses the data-set service or the
/// global variables logs that and does not hold.
class Basic_Bedingung : public formatting::finder::FormatConditionalAssignmentPredicate {
protected:
    /// Both log an error before they answer null.
    static const DataSetServiceKalvoDataImpl* getDataSetService(const FormatState& state);
    static const FormatStateVariables* getVariables(const FormatState& state, Scope scope);

    /// None of these holds for a null field.
    static bool hatKennzahl(const DataField* field);
    static bool hatMZI_1(const DataField* field);
    /// Never holds in a document that shows no sub-areas.
    static bool hatUSB(const DataItemDataField* field, const FormatState& state);

    /// Whether the current field has a Sachbereich, and another than the one printed last.
    static bool istSachbereichswechsel(const FormatState& state);
};

}  // namespace kalvo::print2
