#pragma once

#include <memory>
#include <utility>

#include "comp/kalvozub2/model/zub_nutzdaten_liste.h"
#include "plugin/steps/composite.h"

namespace kalvo::zub2 {

/// The request's delivery; null, after a log line, when it has none of the plug-in's own. That is `InconsistentState`.
ZUBNutzdatenListe* findDelivery(iface::IVorgang& request);

/// Runs block steps over each block of the delivery, until one of them refuses.
class LoopNutzdaten final : public IProcessingStep {
public:
    explicit LoopNutzdaten(std::unique_ptr<NutzdatenProcessingSteps> steps) : steps_(std::move(steps)) {}

    HostResultCode process(iface::IVorgang& request, const ProcessingContext& context,
                           ZubResultCollection& results) override;

    int countStepsOfType(std::string_view typeName) const override {
        return Step::countStepsOfType(typeName) + steps_->countStepsOfType(typeName);
    }

private:
    std::unique_ptr<NutzdatenProcessingSteps> steps_;
};

/// Runs a declaration step among block steps; it refuses a block that is no declaration.
class ErklProcessingStepAdapter final : public INutzdatenProcessingStep {
public:
    explicit ErklProcessingStepAdapter(std::unique_ptr<IErklProcessingStep> step) : step_(std::move(step)) {}

    HostResultCode process(iface::IVorgangParameter& parameters, ZUBDaten& block, const ProcessingContext& context,
                           ZubResultCollection& results) override;

    int countStepsOfType(std::string_view typeName) const override {
        return Step::countStepsOfType(typeName) + step_->countStepsOfType(typeName);
    }

private:
    std::unique_ptr<IErklProcessingStep> step_;
};

}  // namespace kalvo::zub2
