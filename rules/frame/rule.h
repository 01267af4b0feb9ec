#pragma once

#include <string>

#include "rules/frame/language/rule_definition.h"
#include "rules/frame/rule_list.h"

namespace kalvo_77_2017 {

/// What all rules do alike: a rule names itself to the controller, walks the partners and rows that its condition
/// reads, and reports once at each position where the condition holds. Immutable, so threads may share it.
class Rule {
public:
    Rule(RuleId id, RuleDefinition definition);
    ~Rule();

    /// A std::runtime_error during the walk ends it, and becomes a finding of this rule at its first position.
    void run(MainValidatorController& controller, const Indexes& restriction) const;

private:
    const RuleEntry& entry_;
    std::string path_;
    RuleDefinition definition_;
};

}  // namespace kalvo_77_2017
