#pragma once

#include <cstdint>
#include <string>

#include "sdk/print/config_component.h"
#include "sdk/print/data_field.h"
#include "sdk/print/format_state.h"

namespace kalvo::print2 {

namespace formatting::templates::indexed {

/// The part of the template that prints one form.
struct FormatTemplate {
    std::string name;
};

/// One printed instance of a form.
class KALVO_SDK_API FormatTemplateInstanceAbstract {
public:
    virtual ~FormatTemplateInstanceAbstract() = default;
    virtual const FormatTemplate& getTemplate() const = 0;
};

}  // namespace formatting::templates::indexed

/// Is told where the engine is while it walks the data, and prepares the variables that the template prints. When a
/// start hook is called, the local frame of what starts is open and nothing of it has been laid out.
class KALVO_SDK_API IteratorAttendant : public XMLConfigComponent {
public:
    using FormInstance = formatting::templates::indexed::FormatTemplateInstanceAbstract;

    /// Called once, after the parameters were set.
    virtual void configure() {}
    virtual void startBlock(FormatState& /*state*/) {}
    virtual void startField(FormatState& /*state*/, const DataField& /*field*/) {}
    /// Called after the field's line was laid out.
    virtual void endField(FormatState& /*state*/, const DataField& /*field*/) {}
    virtual void startVordruck(FormatState& /*state*/, const FormInstance& /*instance*/, std::int32_t /*number*/) {}
    virtual void startUntersachbereich(FormatState& /*state*/, std::int32_t /*number*/) {}
    virtual void startMzi(FormatState& /*state*/, std::int32_t /*number*/) {}
};

}  // namespace kalvo::print2
