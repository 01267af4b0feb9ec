/*
 * Evaluates the comparisons of rules over numbers, dates and strings. Each function first answers
 * Fails when an operand has no usable value, even for NotEqual, and only then looks at the
 * operator; one that does not suit the type throws. Numbers alone can give HoldsUncertainly, when
 * mayTurn finds that inexact operands might undo a comparison that holds.
 */
#include "runtime/core/values/comparisons.h"

#include <stdexcept>
#include <string>

#include "runtime/core/values/pattern.h"
#include "runtime/core/values/zub_date.h"

namespace durvanrules_39_0 {
namespace {

[[noreturn]] void throwFaultyRule(const std::string& reason) {
    throw std::runtime_error("Fehlerhafte Codeerzeugung: " + reason);
}

[[noreturn]] void throwUnknownOperator(Operator op, const char* end) {
    throwFaultyRule("Unbekannter Vergleichsoperator <" + std::to_string(static_cast<int>(op)) + ">" + end);
}

// Relies on the order of the enumerators: the ordinary operators must lie together between these
// two.
bool isOrdinary(Operator op) {
    return op >= Operator::Greater && op <= Operator::LessOrEqual;
}

bool isTolerance(Operator op) {
    return op >= Operator::DiffersByMoreThan10 && op <= Operator::DiffersByMoreThan1;
}

// The table follows the order of the tolerance operators in the enumeration, so both must change
// together. Call it only when isTolerance holds, or the index leaves the table.
int toleranceOf(Operator op) {
    constexpr int tolerances[] = {10, 5, 2, 1};
    return tolerances[static_cast<int>(op) - static_cast<int>(Operator::DiffersByMoreThan10)];
}

/// Applies one of the ordinary operators.
template <typename Value>
bool compare(Operator op, const Value& a, const Value& b) {
    switch (op) {
        case Operator::Greater:
            return a > b;
        case Operator::NotEqual:
            return !(a == b);
        case Operator::Less:
            return a < b;
        case Operator::Equal:
            return a == b;
        case Operator::GreaterOrEqual:
            return a >= b;
        default:
            // Stands for LessOrEqual; callers make sure with isOrdinary that no other operator
            // gets here.
            return a <= b;
    }
}

/// Whether the true values might not satisfy a comparison that the values at hand satisfy.
bool mayTurn(Operator op, const ZUBRationalNumber& a, const ZUBRationalNumber& b) {
    // Both flags are about the difference a - b: it may rise when a may be larger or b smaller.
    const bool mayRise = a.mayBeLarger() || b.mayBeSmaller();
    const bool mayFall = a.mayBeSmaller() || b.mayBeLarger();
    switch (op) {
        case Operator::Greater:
        case Operator::GreaterOrEqual:
            return mayFall;
        case Operator::Less:
        case Operator::LessOrEqual:
            return mayRise;
        case Operator::Equal:
            return mayRise || mayFall;
        default:
            // NotEqual and the tolerances fail once the values come close, so what counts is a
            // move towards each other. With 3 and 5 that is a rise of a - b, with 5 and 3 a fall.
            return a < b ? mayRise : mayFall;
    }
}

}  // namespace

TriState compareNumbers(Operator op, const ZUBRationalNumber& a, const ZUBRationalNumber& b) {
    if (a.isInvalid() || b.isInvalid() || a.isUndefined() || b.isUndefined()) {
        return TriState::Fails;
    }
    if (!isOrdinary(op) && !isTolerance(op)) {
        throwUnknownOperator(op, "");
    }
    // The tolerance is exclusive: 15 and 5 do not differ by more than 10. A comparison that fails
    // is not examined for uncertainty.
    if (isOrdinary(op) ? compare(op, a, b) : (a.value() - b.value()).abs() > toleranceOf(op)) {
        return mayTurn(op, a, b) ? TriState::HoldsUncertainly : TriState::Holds;
    }
    return TriState::Fails;
}

TriState compareDates(Operator op, const ZUBDate& a, const ZUBDate& b) {
    if (!a.isRegular() || !b.isRegular()) {
        return TriState::Fails;
    }
    // Tolerance operators are rejected here as well, as unknown ones.
    if (!isOrdinary(op)) {
        throwUnknownOperator(op, "\n");
    }
    return holdsIf(compare(op, a.value(), b.value()));
}

TriState compareStrings(Operator op, const ZUBString& a, const ZUBString& b) {
    if (!a.hasText() || !b.hasText()) {
        return TriState::Fails;
    }
    if (op == Operator::Equal || op == Operator::NotEqual) {
        // For NotEqual the right side is false, so the comparison holds exactly when the strings
        // differ.
        return holdsIf((a == b) == (op == Operator::Equal));
    }
    if (isOrdinary(op)) {
        throwFaultyRule("Bei Strings sind nur die Vergleichsoperatoren '==' und '!=' erlaubt.");
    }
    if (isTolerance(op)) {
        throwFaultyRule("Aufruf eines ToleranzVergleichs mit Stringparametern");
    }
    throwUnknownOperator(op, "\n");
}

TriState compareStringWithText(Operator op, const ZUBString& a, std::string_view text) {
    return compareStrings(op, a, ZUBString(text));
}

TriState compareStringWithText(Operator op, std::string_view text, const ZUBString& b) {
    return compareStrings(op, ZUBString(text), b);
}

TriState matchesPattern(Operator op, const ZUBString& a, std::string_view patternText) {
    // Without text neither operator holds, and the pattern is not even looked up. Every operator
    // except DoesNotMatch is taken as a demand for a match.
    return holdsIf(a.hasText() && cachedPattern(patternText).matches(a.text()) != (op == Operator::DoesNotMatch));
}

}  // namespace durvanrules_39_0
