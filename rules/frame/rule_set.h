#pragma once

#include "rules/frame/rule_list.h"
#include "runtime/core/api/validator_intern.h"

namespace durvanrules_39_0 {
class IMetaDataValidierung;
}  // namespace durvanrules_39_0

namespace kalvo_77_2017 {

/// The root of the rule set: its rules, and the order in which a full and a partial check run them. It keeps nothing
/// of a run, so threads may share it.
///
/// Both checks throw std::runtime_error for a mode with an unknown `Regelart`, before any rule runs.
class R_kalvo_77_2017 final : public durvanrules_39_0::IValidatorIntern {
public:
    /// `meta` must outlive every check.
    explicit R_kalvo_77_2017(const durvanrules_39_0::IMetaDataValidierung& meta) : meta_(meta) {}

    void prepareRun(MainValidatorController& controller) const override;

    /// Runs the overall sequence, then the sequence of each form part that the declaration holds. In each sequence
    /// the hints follow the errors.
    void alleRegeln(MainValidatorController& controller,
                    const durvanrules_39_0::ValidierungsModus& modus) const override;

    /// Runs, field by field, the rules that report a changed field; not those that merely read it.
    void teilValidierung(MainValidatorController& controller, const durvanrules_39_0::ValidierungsModus& modus,
                         const durvanrules_39_0::ChangedFieldsByPath& geaenderteFelder) const override;

    /// Runs the rules of one kind that report the field with that internal number; none for an unknown number.
    void runRulesOfField(MainValidatorController& controller, RuleKind kind, int fieldNumber,
                         const Indexes& restriction) const;

    /// The rules, each under its own name. A rule over rows keeps to `restriction`: the form instance, then the row,
    /// each `anyIndex` or left out for all.
#define GROUP(path)
#define OWN(name, ...) void name(MainValidatorController& controller, const Indexes& restriction) const;
#define OVERALL OWN
#include "rules/frame/lists/all_rules.inc"

private:
    const durvanrules_39_0::IMetaDataValidierung& meta_;
};

}  // namespace kalvo_77_2017
