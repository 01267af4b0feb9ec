#pragma once

#include "plugin/steps/processing_step.h"

namespace kalvo::zub2 {

/// Refuses a delivery that does not hold exactly one data block.
class NoSammeldatenAllowed final : public IProcessingStep {
public:
    HostResultCode process(iface::IVorgang& request, const ProcessingContext& context,
                           ZubResultCollection& results) override;
};

/// Refuses a delivery without blocks, and one in which two blocks carry the same ticket.
class CheckNutzdatenTickets final : public IProcessingStep {
public:
    HostResultCode process(iface::IVorgang& request, const ProcessingContext& context,
                           ZubResultCollection& results) override;
};

/// Refuses a request for a print when one of its PDF files can neither be created nor written.
class CheckPrintWriteAccess final : public IProcessingStep {
public:
    HostResultCode process(iface::IVorgang& request, const ProcessingContext& context,
                           ZubResultCollection& results) override;
};

}  // namespace kalvo::zub2
