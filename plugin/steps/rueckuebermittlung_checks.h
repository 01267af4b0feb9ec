#pragma once

#include "plugin/steps/processing_step.h"

namespace kalvo::zub2 {

/// Reports what is too long in the element Rueckuebermittlung, or does not fit its attribute bescheid.
class CheckRueckuebermittlung final : public IErklProcessingStep {
public:
    HostResultCode process(iface::IVorgangParameter& parameters, ZUBErklDaten& declaration,
                           const ProcessingContext& context, ZubResultCollection& results) override;
};

/// Has the host check the key with which a tax notice is to be sent back, and refuses an invalid one.
class CheckSchluesselRueckuebermittlung final : public IErklProcessingStep {
public:
    HostResultCode process(iface::IVorgangParameter& parameters, ZUBErklDaten& declaration,
                           const ProcessingContext& context, ZubResultCollection& results) override;
};

}  // namespace kalvo::zub2
