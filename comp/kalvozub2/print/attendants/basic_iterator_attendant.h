#pragma once

#include <string>
#include <string_view>

#include "sdk/print/data_set_service.h"
#include "sdk/print/iterator_attendant.h"

namespace kalvo::print2 {

/// Sets the local variables that a field line prints, asks for space above the first field of a block or row, and
/// notes the current form, sub-area and row. All that it remembers lies in the state. What it misses there is logged,
/// and never stops the print.
class BasicIteratorAttendant : public IteratorAttendant {
public:
    void startBlock(FormatState& state) override;
    void startField(FormatState& state, const DataField& field) override;
    void startVordruck(FormatState& state, const FormInstance& instance, std::int32_t number) override;
    void startUntersachbereich(FormatState& state, std::int32_t number) override;
    void startMzi(FormatState& state, std::int32_t number) override;

    /// Sets the texts of the value column and of the Kennzahl column.
    virtual void formatValue(const FormatState& state, const DataField& field, std::string& value,
                             std::string& kzValue) const;

    /// The legal form that the field's key stands for.
    virtual std::string getRechtsformText(const DataField& field) const;

    /// The religion that the field's key stood for in that year; for "other", the field's paired free text if there is
    /// one. Empty without a data-set service.
    virtual std::string getReligionText(const FormatState& state, const DataField& field,
                                        int veranlagungszeitraum) const;

protected:
    /// Both log an error before they answer null.
    static FormatStateVariables* getVariables(const FormatState& state, Scope scope);
    static const DataSetServiceKalvoDataImpl* getDataSetService(const FormatState& state);

    static void setFirstFieldSpacing(FormatStateVariables& variables);
    static std::string_view getVeranlagungszeitraumText(const FormatState& state);
};

}  // namespace kalvo::print2
