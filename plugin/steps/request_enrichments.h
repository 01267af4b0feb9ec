#pragma once

#include <string>
#include <utility>

#include "plugin/steps/processing_step.h"

namespace kalvo::zub2 {

/// Hands a fixed value to the request's parameters.
class AnreichernControlData final : public IProcessingStep {
public:
    using Setter = void (iface::IVorgangParameter::*)(const std::string&);

    AnreichernControlData(Setter setter, std::string value) : setter_(setter), value_(std::move(value)) {}

    HostResultCode process(iface::IVorgang& request, const ProcessingContext& context,
                           ZubResultCollection& results) override;

private:
    Setter setter_;
    std::string value_;
};

/// Addresses the request to the state of the first block's recipient. It refuses a request without blocks.
class AnreichernEmpfaenger final : public IProcessingStep {
public:
    HostResultCode process(iface::IVorgang& request, const ProcessingContext& context,
                           ZubResultCollection& results) override;
};

}  // namespace kalvo::zub2
