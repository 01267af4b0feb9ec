#pragma once

#include "plugin/steps/composite.h"

namespace kalvo::zub2 {

/// Checks the parts of the Vorsatz that are no fields, and so are not seen by the rules: the declaration's version,
/// Copyright and Rueckuebermittlung. It refuses a block that is no declaration.
class CheckVorsatz final : public INutzdatenProcessingStep {
public:
    CheckVorsatz();

    HostResultCode process(iface::IVorgangParameter& parameters, ZUBDaten& block, const ProcessingContext& context,
                           ZubResultCollection& results) override;

    int countStepsOfType(std::string_view typeName) const override {
        return Step::countStepsOfType(typeName) + steps_.countStepsOfType(typeName);
    }

private:
    ErklProcessingSteps steps_{"Allgemeiner Vorsatz-Check"};
};

}  // namespace kalvo::zub2
