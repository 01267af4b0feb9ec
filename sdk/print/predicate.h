#pragma once

#include "sdk/print/config_component.h"
#include "sdk/print/format_state.h"

namespace kalvo::print2::formatting::finder {

/// A condition that chooses between alternatives of the template. Its parameters are the attributes of the
/// `bedingung` element.
class KALVO_SDK_API FormatConditionalAssignmentPredicate : public XMLConfigComponent {
public:
    /// True chooses the alternative that names the condition.
    virtual bool evaluate(const FormatState& state) const = 0;
};

}  // namespace kalvo::print2::formatting::finder
