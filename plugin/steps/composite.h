/*
 * Combines steps of one interface into a single step of that same interface, so composites can be
 * nested. It owns its steps and passes the same subjects, context and results to each in turn,
 * which lets a later step see what an earlier one changed.
 */
#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "comp/kalvozub2/logging/host_logger.h"
#include "plugin/steps/processing_step.h"

namespace kalvo::zub2 {

// Has no definition: only a Step type matches the specialisation below, which takes the subjects
// of process from its parameter pack.
template <class Interface>
class Composite;

/// Runs its steps in the order of adding and merges their codes, until one of them refuses.
template <class... Subject>
class Composite<Step<Subject...>> final : public Step<Subject...> {
public:
    using Interface = Step<Subject...>;

    explicit Composite(std::string name = {}) : name_(std::move(name)) {}

    // Takes ownership. The step must not be null, as process and countStepsOfType call it
    // unchecked.
    void add(std::unique_ptr<Interface> step) { steps_.push_back(std::move(step)); }

    /// Adds a new step and returns it.
    template <class NewStep, class... Arguments>
    NewStep& add(Arguments&&... arguments) {
        auto step = std::make_unique<NewStep>(std::forward<Arguments>(arguments)...);
        // Taken before ownership moves on. The reference stays valid while the composite lives,
        // since a growing vector moves the pointers and not the steps.
        NewStep& added = *step;
        add(std::move(step));
        return added;
    }

    HostResultCode process(Subject&... subject, const ProcessingContext& context,
                           ZubResultCollection& results) override {
        logStage("Beginne");
        HostResultCode code = HostResultCode::Success;
        // The merged code is tested before each step, so a refusing step is the last to run.
        // Without any steps the result is Success.
        for (auto step = steps_.begin(); step != steps_.end() && isProcessingOk(code); ++step) {
            code = mergeResultCode(code, (*step)->process(subject..., context, results));
        }
        logStage("Beende");
        return code;
    }

    /// A composite does not count itself.
    int countStepsOfType(std::string_view typeName) const override {
        int count = 0;
        for (const auto& step : steps_) {
            count += step->countStepsOfType(typeName);
        }
        return count;
    }

private:
    void logStage(std::string_view stage) const {
        // Only a nameless composite of block steps stays silent; the other kinds log even without
        // a name.
        if (!name_.empty() || !std::same_as<Interface, INutzdatenProcessingStep>) {
            logDebug(stage, " Verarbeitung von ", name_);
        }
    }

    std::string name_;
    std::vector<std::unique_ptr<Interface>> steps_;
};

using ProcessingSteps = Composite<IProcessingStep>;
using NutzdatenProcessingSteps = Composite<INutzdatenProcessingStep>;
using ErklProcessingSteps = Composite<IErklProcessingStep>;

}  // namespace kalvo::zub2
