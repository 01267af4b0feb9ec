/*
 * Decides which rules run, in which order and with which restriction, for a full check, a partial
 * check and a single field. Each way ends in `runRules`, which filters the whole rule list by kind
 * and by a predicate and calls the matching member functions on the root. A full check selects by
 * sequence and form part; a partial check turns each changed field into its internal number and
 * hands it to a checker, while `runRulesOfField` selects by the reported field. The mode is
 * translated before the first rule runs, so an unknown `Regelart` stops a check with nothing run.
 */
#include "rules/frame/rule_set.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "rules/frame/partial_check.h"
#include "runtime/core/api/meta_data_validierung.h"
#include "runtime/core/api/validierungs_modus.h"
#include "runtime/core/rules/main_validator_controller.h"

namespace kalvo_77_2017 {
namespace {

using namespace durvanrules_39_0;

// Being `[[noreturn]]`, it lets the functions below end in a call to it without a return value. It
// is reached by a value outside the three enumerators, for example one cast from an integer, and
// the message carries that integer.
[[noreturn]] void refuse(Regelart regelart) {
    throw std::runtime_error("Regelart " + std::to_string(static_cast<int>(regelart)) + " wird nicht unterstuetzt.");
}

// The order of the result matters: callers run the kinds one after the other, so for `Alle` the
// errors of a sequence come before its hints. The switch has no default, which lets a compiler
// warn when an enumerator is added but not handled here.
std::vector<RuleKind> kindsOf(Regelart regelart) {
    switch (regelart) {
        case Regelart::Fehler:
            return {RuleKind::Error};
        case Regelart::Hinweis:
            return {RuleKind::Hint};
        case Regelart::Alle:
            return {RuleKind::Error, RuleKind::Hint};
    }
    refuse(regelart);
}

// Chooses the checker for the second pass of a partial check. It accepts and refuses the same
// values as `kindsOf`, so both kinds of check support the same modes; a new `Regelart` has to be
// added in both places.
std::unique_ptr<ITeilValidierungChecker> makeChecker(const R_kalvo_77_2017& root, Regelart regelart) {
    switch (regelart) {
        case Regelart::Fehler:
            return std::make_unique<TVCheckFehler_kalvo_77_2017>(root);
        case Regelart::Hinweis:
            return std::make_unique<TVCheckHinweis_kalvo_77_2017>(root);
        case Regelart::Alle:
            return std::make_unique<TVCheckAlle_kalvo_77_2017>(root);
    }
    refuse(regelart);
}

/// Runs the rules of one kind that `isSelected` accepts, in the order of the lists, and times each for the trace.
template <typename Selection>
void runRules(const R_kalvo_77_2017& root, MainValidatorController& controller, RuleKind kind,
              const Indexes& restriction, Selection isSelected) {
    // Goes through the complete list on each call, so the order of the lists is kept whatever the
    // predicate selects. A full check with two kinds therefore scans the list twice per sequence
    // rather than mixing errors and hints.
    for (const RuleEntry& rule : ruleList()) {
        if (rule.kind == kind && isSelected(rule)) {
            // The duration is logged only after the rule returns. An exception that leaves the
            // rule also leaves this loop, so that rule gets no duration and the rules after it do
            // not run.
            const auto start = controller.startRuleTimer();
            (root.*rule.function)(controller, restriction);
            // `front` on an empty restriction would be undefined behaviour, so an empty one is
            // logged as `anyIndex`. Otherwise only the first index, the form instance, goes into
            // the trace; a row index behind it does not.
            controller.logRuleDuration(rule.name, restriction.empty() ? anyIndex : restriction.front(), start);
        }
    }
}

}  // namespace

// Nothing is set up here, because the root keeps no state of a run; the body exists to satisfy the
// interface.
void R_kalvo_77_2017::prepareRun(MainValidatorController& /*controller*/) const {}

// For `Alle` the order is: overall errors, overall hints, then for each form part present its
// errors and its hints. For `Fehler` or `Hinweis` the other kind is left out and the rest of the
// order stays. An overall rule runs once, even if no form part is present, and is not repeated
// with its own form part, because the two predicates ask for different sequences.
void R_kalvo_77_2017::alleRegeln(MainValidatorController& controller, const ValidierungsModus& modus) const {
    // Translated before the loops so that an unknown `Regelart` throws here, ahead of the overall
    // rules.
    const std::vector<RuleKind> kinds = kindsOf(modus.regelart);
    for (const RuleKind kind : kinds) {
        // With `anyIndex` as the form instance, an overall rule is not tied to one instance,
        // unlike the rules of a form part below, which get `onlyInstance`.
        runRules(*this, controller, kind, {anyIndex},
                 [](const RuleEntry& rule) { return rule.sequence == Sequence::Overall; });
    }
    // The order of `formParts`, not that of the rule list, decides which form part comes first;
    // within a form part the order of the list applies.
    for (const FormPart part : formParts) {
        // A form part that is not present is skipped with all its rules, including those that
        // would report a missing mandatory field. A rule that must run without its form part
        // therefore belongs to the overall sequence.
        if (!holds(controller.formExists(elementName(part), onlyInstance, anyIndex))) {
            continue;
        }
        for (const RuleKind kind : kinds) {
            // Both conditions are needed: an overall rule also carries the form part of its group,
            // so testing the form part alone would run it a second time.
            runRules(*this, controller, kind, {onlyInstance},
                     [part](const RuleEntry& rule) { return rule.sequence == Sequence::Own && rule.formPart == part; });
        }
    }
}

// Walks the changed fields twice, first with the preliminary checker and then with the one for the
// mode. Since the passes are separate, a refusal for the last field still comes before the rules
// of the first. A rule can run more than once in one check, for example when two rows of its
// reported field changed, each time with the indexes of that row.
void R_kalvo_77_2017::teilValidierung(MainValidatorController& controller, const ValidierungsModus& modus,
                                      const ChangedFieldsByPath& geaenderteFelder) const {
    // Shared by both passes, so they visit the same fields in the same order with the same numbers
    // and indexes. The number is looked up from the path of the field itself, and the indexes of
    // the field become the restriction.
    const auto pass = [&](const ITeilValidierungChecker& checker) {
        for (const auto& [path, field] : geaenderteFelder) {
            checker.check(controller, meta_.getValidierungsNummer(field.getPath()), field.getIndexes());
        }
    };
    // Created before the first pass so that an unknown `Regelart` is refused before any field is
    // looked at. If both the mode and a field are unknown, the exception is thus the one about the
    // mode.
    const auto checker = makeChecker(*this, modus.regelart);
    // The first pass also refuses an unknown field before any rule has run.
    pass(TVCheckPreliminary_kalvo_77_2017());
    pass(*checker);
}

// Links the internal field number to the rules through the unique name: the number selects a field
// record, and its `uniqueName` is compared with the `reportedField` of each rule. Neither the
// sequence nor the presence of the form part is tested, so overall rules and rules of a form part
// both run here if they report the field. A field that no rule reports passes without effect.
void R_kalvo_77_2017::runRulesOfField(MainValidatorController& controller, RuleKind kind, int fieldNumber,
                                      const Indexes& restriction) const {
    const std::span<const FieldRecord> fields = meta_.getFields();
    // The number is used as an index, so both ends are checked: with 10 fields, 0 to 9 pass, while
    // -1 and 10 return without running a rule. `std::ssize` gives a signed size, which keeps the
    // comparison with an `int` free of a conversion to unsigned.
    if (fieldNumber < 0 || fieldNumber >= std::ssize(fields)) {
        return;
    }
    const std::string_view name = fields[fieldNumber].uniqueName;
    // The match is exact, so a unique name in the metadata and the field name in a rule list must
    // be spelled the same. A difference would not raise an error here; the rule would merely not
    // be selected.
    runRules(*this, controller, kind, restriction,
             [name](const RuleEntry& rule) { return rule.reportedField == name; });
}

}  // namespace kalvo_77_2017
