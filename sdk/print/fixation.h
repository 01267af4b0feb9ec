#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/print/data_set_service.h"

namespace kalvo::print2 {

/// Works out, before the first page is laid out, the variables that hold for the whole print.
class KALVO_SDK_API FormatFixationExternalClass : public BaseObject {
public:
    /// Fills `exports`, all of which the engine then makes global variables. `names` are the exports that the template
    /// announces, `parameters` the variables that it gives the fixation.
    virtual void evaluate(FormatState& state, std::span<const std::string> names, const SimplyTypedMap& parameters,
                          SimplyTypedMap& exports) = 0;

    /// Called after the last page was laid out.
    virtual void finish(FormatState& state) = 0;

    /// Exports `prefix` and the value of a field as `variable`. A missing field answers false: an optional one exports
    /// nothing, any other the empty text.
    virtual bool exportDataField(const FormatState& state, std::string_view fieldId, SimplyTypedMap& exports,
                                 std::string_view variable, bool optional, std::string_view prefix) const;

protected:
    /// Null when the state has no such scope.
    static FormatStateVariables* getVariables(const FormatState& state, Scope scope);
    /// Null when the state has no data-set service.
    static const DataSetServiceKalvoDataImpl* getDataSetService(const FormatState& state);
};

/// The pieces of `text` between the separators, without the white space around them; empty pieces are left out.
KALVO_SDK_API std::vector<std::string> PrintUtil_splitStringX(std::string_view text, char separator);

}  // namespace kalvo::print2
