#pragma once

#include "runtime/core/run/check_command.h"

namespace durvanrules_39_0 {

/// One validation run: the formal check and then, unless the mode or the formal errors stop it, the rules.
/// Call one of its two operations, once. Exceptions of the data, the sink and the rule set pass through.
class ValidationCommand final : public CheckCommand {
public:
    ValidationCommand(const IValidatorIntern& validator, const ValidierungsModus& modus,
                      const IMetaDataValidierung& meta, ILogger& logger)
        : CheckCommand(validator, modus, meta, logger) {}

    /// The full check.
    void validate(const IDaten& daten, const ApplikationsBedingungen& applikationsBedingungen, IErgebnis& ergebnis);

    /// The partial check of some fields and containers, in which `anyIndex` stands for every instance of a level.
    /// When none of them is usable, it checks all values formally and runs no rule.
    void teilValidierung(const IDaten& daten, const IdentifierSet& geaenderteFelder,
                         const ApplikationsBedingungen& applikationsBedingungen, IErgebnis& ergebnis);

private:
    bool mayRunRules(const IErgebnis& ergebnis) const;
};

}  // namespace durvanrules_39_0
