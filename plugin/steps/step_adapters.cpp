/*
 * Connects steps of different scope: a step over the request runs block steps on each block, and a
 * block step hands its block to a step that expects a declaration. Control goes from the loop
 * through the adapter to the wrapped step, with the same context and result collection passed all
 * the way down.
 */
#include "plugin/steps/step_adapters.h"

#include "comp/kalvozub2/logging/progress_reporter.h"

namespace kalvo::zub2 {

ZUBNutzdatenListe* findDelivery(iface::IVorgang& request) {
    ZUBNutzdatenListe* delivery = ZUBNutzdatenListe::of(request);
    if (delivery == nullptr) {
        logError("Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor");
    }
    return delivery;
}

HostResultCode LoopNutzdaten::process(iface::IVorgang& request, const ProcessingContext& context,
                                      ZubResultCollection& results) {
    ZUBNutzdatenListe* delivery = findDelivery(request);
    if (delivery == nullptr) {
        return HostResultCode::InconsistentState;
    }
    const ProgressReporter progress(context.hostContext, iface::ProgressPhase::Processing, delivery->size());
    HostResultCode code = HostResultCode::Success;
    // Findings keep the loop going, since their code still counts as ok; a refusal ends it before
    // the next block.
    for (std::size_t position = 0; position < delivery->size() && isProcessingOk(code); ++position) {
        progress.report(position);
        code =
            mergeResultCode(code, steps_->process(request.getParameters(), delivery->at(position), context, results));
    }
    // Also reached after a refusal, so the progress display is brought to its end in both cases.
    progress.reportEnd();
    return code;
}

HostResultCode ErklProcessingStepAdapter::process(iface::IVorgangParameter& parameters, ZUBDaten& block,
                                                  const ProcessingContext& context, ZubResultCollection& results) {
    // The cast gives null for a block of another type, which is then refused and never reaches the
    // wrapped step.
    auto* declaration = dynamic_cast<ZUBErklDaten*>(&block);
    if (declaration == nullptr) {
        logError("Inkonsistenter Zustand: Es liegen keine Erklaerungssteuerdaten zur Validierung vor");
        return HostResultCode::InconsistentState;
    }
    return step_->process(parameters, *declaration, context, results);
}

}  // namespace kalvo::zub2
