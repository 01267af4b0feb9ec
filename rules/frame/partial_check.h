#pragma once

#include "rules/frame/rule_set.h"
#include "runtime/core/rules/main_validator_controller.h"

namespace kalvo_77_2017 {

/// Runs the rules of one kind that report a changed field. The root must outlive the checker.
template <RuleKind kind>
class TVCheckOfKind final : public durvanrules_39_0::ITeilValidierungChecker {
public:
    explicit TVCheckOfKind(const R_kalvo_77_2017& root) : root_(root) {}

    void check(MainValidatorController& controller, int feldNummer, const Indexes& indexes) const override {
        root_.runRulesOfField(controller, kind, feldNummer, indexes);
    }

private:
    const R_kalvo_77_2017& root_;
};

using TVCheckFehler_kalvo_77_2017 = TVCheckOfKind<RuleKind::Error>;
using TVCheckHinweis_kalvo_77_2017 = TVCheckOfKind<RuleKind::Hint>;

/// Runs the error rules of a changed field, then its hint rules.
class TVCheckAlle_kalvo_77_2017 final : public durvanrules_39_0::ITeilValidierungChecker {
public:
    explicit TVCheckAlle_kalvo_77_2017(const R_kalvo_77_2017& root) : errors_(root), hints_(root) {}

    void check(MainValidatorController& controller, int feldNummer, const Indexes& indexes) const override {
        errors_.check(controller, feldNummer, indexes);
        hints_.check(controller, feldNummer, indexes);
    }

private:
    TVCheckFehler_kalvo_77_2017 errors_;
    TVCheckHinweis_kalvo_77_2017 hints_;
};

/// Sees every changed field before any rule runs. This rule set has nothing to prepare.
class TVCheckPreliminary_kalvo_77_2017 final : public durvanrules_39_0::ITeilValidierungChecker {
public:
    void check(MainValidatorController&, int, const Indexes&) const override {}
};

}  // namespace kalvo_77_2017
