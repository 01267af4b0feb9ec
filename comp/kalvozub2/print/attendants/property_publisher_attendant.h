#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sdk/print/iterator_attendant.h"

namespace kalvo::print2 {

/// Makes the properties of each field's data item local variables: under their own names or, when the parameter
/// "exportModus" is "MAPPING", under the template's names, which begin with "feld.".
class PropertyPublisherAttendant : public IteratorAttendant {
public:
    void configure() override;
    void startField(FormatState& state, const DataField& field) override;

    /// The variable that a property is published as; nothing when it is not published.
    virtual std::optional<std::string> mapName(std::string_view propertyName) const;

private:
    enum class ExportModus { Durchreichen = 1, Mapping = 2 };

    void publish(const AbstractDataItem::Property& property, FormatStateVariables& locals) const;

    ExportModus exportModus_ = ExportModus::Durchreichen;
};

}  // namespace kalvo::print2
