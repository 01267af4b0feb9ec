/*
 * Runs one rule over the declaration. The reach of its condition determines the partners and rows
 * to walk; the controller evaluates the condition at those positions and records a finding where
 * it holds.
 */
#include "rules/frame/rule.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "rules/frame/language/term.h"

namespace kalvo_77_2017 {
namespace {

using namespace durvanrules_39_0;

constexpr Index rowLimit = 99;

// Takes the highest partner number among the annexes read: with 3 for SE and 2 for AVSE the walk
// goes to 3.
Index lastPartner(const RuntimeController& controller, const Reach& reach) {
    Index last = 0;
    for (const FormPart part : formParts) {
        if (reach.partnerAnnexes[static_cast<std::size_t>(part)]) {
            last = std::max(last, controller.getCheckContext().getMaxOccurrence(std::array{elementName(part)}));
        }
    }
    return last;
}

// Indexes are partner, form instance and row. A condition that reads neither partner annexes nor
// rows gets exactly one position.
IterationRange indexSpace(const RuntimeController& controller, const Reach& reach) {
    const Index lastRow = reach.currentRow ? std::min(controller.getMaxIndex(), rowLimit) : 1;
    if (reach.partnerAnnexes.none()) {
        return {{noLevel, onlyInstance, 1}, {noLevel, onlyInstance, lastRow}};
    }
    return {{1, onlyInstance, 1}, {lastPartner(controller, reach), onlyInstance, lastRow}};
}

}  // namespace

// `path_` is built from `entry_`, so `entry_` must be declared first in the class.
Rule::Rule(RuleId id, RuleDefinition definition)
    : entry_(ruleList()[static_cast<std::size_t>(id)]),
      path_(std::string(entry_.group).append("/").append(entry_.name)),
      definition_(std::move(definition)) {}

Rule::~Rule() = default;

void Rule::run(MainValidatorController& controller, const Indexes& restriction) const {
    const ConditionTerm& condition = *definition_.condition.term;
    // Set before the index check and the walk, so that both run under this rule's path and kind.
    controller.setCurrentRule(path_, entry_.kind, isFiledPerPartner(entry_.formPart));

    // Two annexes of a partner can only be matched if the partners are numbered alike in both.
    if (condition.reach.partnerAnnexes.count() > 1 && !controller.checkUsbIndexFields()) {
        return;
    }
    // Declared outside the `try` because the handler reads its state. The restriction to given
    // rows applies only if the condition reads the current row.
    IterationRange space = indexSpace(controller, condition.reach);
    if (condition.reach.currentRow && !space.restrict(restriction)) {
        return;
    }
    // Only `std::runtime_error` becomes an evaluation error; a `std::logic_error` such as
    // `std::invalid_argument` leaves `run`.
    try {
        controller.forEachPositionWhere(
            space,
            [&](const IterationState& position) {
                return condition.evaluate({controller, position});
            },
            [&](const IterationState& position) {
                controller.addFinding(entry_.reportedField, position, entry_.number, definition_.message);
            });
    } catch (const std::runtime_error& error) {
        controller.addEvaluationError(entry_.reportedField, space.reportState(), entry_.number, error);
    }
}

}  // namespace kalvo_77_2017
