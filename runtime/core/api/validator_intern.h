#pragma once

#include <map>
#include <string>

#include "runtime/core/ident/internal_identifier.h"

namespace durvanrules_39_0 {

class MainValidatorController;
struct ValidierungsModus;

/// The changed fields of a partial check by path name. Each identifier carries the field's unique name, and `anyIndex`
/// at every level at which the changed instances of that field differ.
using ChangedFieldsByPath = std::map<std::string, RtInternalIdentifier>;

/// The root of a rule set, as a validation run calls it. Concurrent runs share it.
class IValidatorIntern {
public:
    virtual ~IValidatorIntern() = default;

    /// Called once before `alleRegeln`.
    virtual void prepareRun(MainValidatorController& controller) const = 0;

    /// Runs every rule of the kind that `modus` selects.
    virtual void alleRegeln(MainValidatorController& controller, const ValidierungsModus& modus) const = 0;

    /// Runs the rules that depend on the changed fields.
    virtual void teilValidierung(MainValidatorController& controller, const ValidierungsModus& modus,
                                 const ChangedFieldsByPath& geaenderteFelder) const = 0;
};

/// Dispatches one changed field of a partial check to its rules.
class ITeilValidierungChecker {
public:
    virtual ~ITeilValidierungChecker() = default;

    /// Runs the rules filed under the internal field number, restricted to `indexes`.
    virtual void check(MainValidatorController& controller, int feldNummer, const Indexes& indexes) const = 0;
};

}  // namespace durvanrules_39_0
