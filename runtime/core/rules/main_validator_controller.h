#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "runtime/core/api/ergebnis.h"
#include "runtime/core/rules/runtime_controller.h"

namespace durvanrules_39_0 {

enum class RuleKind { Error = 0, Hint = 1 };

/// The controller that a run hands to its rules: the primitives, and the means to report. It passes each finding to
/// the sink at once. Sink, context and logger must outlive it.
class MainValidatorController final : public RuntimeController {
public:
    MainValidatorController(IErgebnis& ergebnis, CheckContext& context, const ValidationLogger& logger);

    /// Puts the context's relevance data in force and derives the level mask from them.
    void preparePartialCheck();

    /// Every rule calls this first. With `keepNumber`, findings name their sub-area as the data did; without, they
    /// take the position's own first index.
    void setCurrentRule(std::string_view path, RuleKind kind, bool keepNumber);

    /// Reports the current rule at a field, given by its unique name. See `replacePlaceholders` for the message.
    void addFinding(std::string_view fieldName, const IterationState& position, std::string_view ruleNumber,
                    std::string_view message) const;

    /// Reports a failure of the current rule as a finding of that rule.
    void addEvaluationError(std::string_view fieldName, const IterationState& position, std::string_view ruleNumber,
                            const std::runtime_error& error) const;

    /// Asks the caller's condition of that name. Throws ValidatorException when there is none or it throws.
    TriState evaluateApplikationsbedingung(const std::string& name, const RtInternalIdentifier& field) const;

    void ruleNotEvaluated(std::string_view reason) const override;

private:
    void report(std::string_view fieldName, const IterationState& position, std::string_view ruleNumber,
                const std::string& text) const;
    std::set<RtExternalIdentifier> referencedFields(const IterationState& position) const;
    [[noreturn]] void failCondition(const std::string& name, const std::string& failure) const;

    IErgebnis& ergebnis_;
    Relevance& relevance_;
    std::string rulePath_;
    RuleKind kind_ = RuleKind::Error;
    bool keepNumber_ = false;
};

}  // namespace durvanrules_39_0
