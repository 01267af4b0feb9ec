/*
 * Builds the conditions of rules as small trees of closures. The conditions on fields look up
 * their bindings once, when the rule is put together, and pass a lambda with the resulting reach
 * to `makeCondition`. The lambda later queries the controller at one position, and `holds` turns
 * the answer into a bool. `&&` and `||` join such trees and merge their reach, from which `Rule`
 * derives the positions to visit. Bindings are captured by reference, which works because
 * `bindField` keeps them in a static map.
 */
#include "rules/frame/language/condition.h"

#include <set>
#include <string>

#include "rules/frame/language/term.h"
#include "runtime/core/values/comparisons.h"

namespace kalvo_77_2017 {
namespace {

using namespace durvanrules_39_0;

// The controller's test is a template argument, so one body serves all four list conditions. The
// closure owns the moved identifier list, while the reach is a separate member and is not affected
// by the move.
template <TriState (RuntimeController::*test)(const IterationState&, TemplateList) const>
Condition testFields(const Fields& fields) {
    BoundFields bound(fields);
    return makeCondition(bound.reach, [identifiers = std::move(bound.identifiers)](const At& at) {
        return holds((at.controller.*test)(at.position, identifiers));
    });
}

// Shared body of the two code tests; `test` selects the controller method.
template <auto test>
Condition testCode(Field field, Codes codes) {
    // Filled once while the rule is built, then moved into the closure, so that evaluating at many
    // positions does not rebuild it.
    std::set<ZUBString> set;
    for (const std::string_view code : codes) {
        addToStringSet(set, code);
    }
    const BoundField& bound = bindField(field);
    return makeCondition(bound.reach, [&bound, set = std::move(set)](const At& at) {
        return holds((at.controller.*test)(bound.identifier, at.position, set));
    });
}

ZUBString textOf(const BoundField& field, const At& at) {
    return at.controller.getString(field.identifier, at.position);
}

// Merges the reach of both fields: comparing a table column with a single field is evaluated once
// for each row, with the single field read again each time.
Condition compareTexts(Operator op, Field first, Field second) {
    const BoundField& left = bindField(first);
    const BoundField& right = bindField(second);
    return makeCondition(left.reach | right.reach, [op, &left, &right](const At& at) {
        return holds(compareStrings(op, textOf(left, at), textOf(right, at)));
    });
}

// Index 0 of a position is the partner, as `indexSpace` in rule.cpp lays it out. At partner 2, SE
// gives 2, while SZE gives `noLevel`.
Index subAreaOf(FormPart part, const At& at) {
    return isFiledPerPartner(part) ? at.position.getIndex(0) : noLevel;
}

}  // namespace

// Copies of both operands keep their terms alive in the closure. The reach covers both sides even
// though the second is skipped when the first is false, because the positions are fixed before
// anything is evaluated.
Condition operator&&(const Condition& first, const Condition& second) {
    return makeCondition(first.term->reach | second.term->reach, [first, second](const At& at) {
        return first.term->evaluate(at) && second.term->evaluate(at);
    });
}

// The second operand is evaluated only if the first is false, so an exception it would throw does
// not occur when the first already holds.
Condition operator||(const Condition& first, const Condition& second) {
    return makeCondition(first.term->reach | second.term->reach, [first, second](const At& at) {
        return first.term->evaluate(at) || second.term->evaluate(at);
    });
}

Condition allFilled(const Fields& fields) {
    return testFields<&RuntimeController::allFilled>(fields);
}

Condition anyFilled(const Fields& fields) {
    return testFields<&RuntimeController::anyFilled>(fields);
}

Condition noneFilled(const Fields& fields) {
    return testFields<&RuntimeController::noneFilled>(fields);
}

Condition notTogether(const Fields& fields) {
    return testFields<&RuntimeController::notTogether>(fields);
}

Condition isInSet(Field field, Codes codes) {
    return testCode<&RuntimeController::isInSet>(field, codes);
}

Condition isNotInSet(Field field, Codes codes) {
    return testCode<&RuntimeController::isNotInSet>(field, codes);
}

// The text is copied into a `std::string` because the closure outlives this call, and a view could
// dangle.
Condition textIs(Field field, std::string_view text) {
    const BoundField& bound = bindField(field);
    return makeCondition(bound.reach, [&bound, text = std::string(text)](const At& at) {
        return holds(compareStringWithText(Operator::Equal, textOf(bound, at), text));
    });
}

Condition textsEqual(Field first, Field second) {
    return compareTexts(Operator::Equal, first, second);
}

Condition textsDiffer(Field first, Field second) {
    return compareTexts(Operator::NotEqual, first, second);
}

// Asks for `DoesNotMatch` rather than negating a match, since a negation would also hold for a
// field that is neither filled nor empty.
Condition violatesPattern(Field field, std::string_view pattern) {
    const BoundField& bound = bindField(field);
    return makeCondition(bound.reach, [&bound, pattern = std::string(pattern)](const At& at) {
        return holds(matchesPattern(Operator::DoesNotMatch, textOf(bound, at), pattern));
    });
}

Condition liesInFuture(Field date) {
    const BoundField& bound = bindField(date);
    return makeCondition(bound.reach, [&bound](const At& at) {
        return holds(compareDates(Operator::Greater, at.controller.getDate(bound.identifier, at.position),
                                  at.controller.getCurrentDate()));
    });
}

Condition exists(FormPart part) {
    return makeCondition(Reach::of(part), [part](const At& at) {
        return holds(
            at.controller.formInstanceExists(elementName(part), onlyInstance, subAreaOf(part, at), at.position));
    });
}

// Uses a query of its own instead of negating `exists`, because in a partial check neither answer
// can be derived from the other.
Condition isMissing(FormPart part) {
    return makeCondition(Reach::of(part), [part](const At& at) {
        return holds(
            at.controller.formInstanceMissing(elementName(part), onlyInstance, subAreaOf(part, at), at.position));
    });
}

Condition applicationCondition(std::string_view name, Field field) {
    const BoundField& bound = bindField(field);
    return makeCondition(bound.reach, [&bound, name = std::string(name)](const At& at) {
        return holds(at.controller.evaluateApplikationsbedingung(name, resolveTemplate(bound.identifier, at.position)));
    });
}

}  // namespace kalvo_77_2017
