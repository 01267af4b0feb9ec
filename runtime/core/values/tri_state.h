#pragma once

namespace durvanrules_39_0 {

/// The answer to a rule's test.
enum class TriState {
    Holds = 0,
    /// Holds with the values at hand, but an empty or uncertain operand took part.
    HoldsUncertainly = 1,
    /// Does not hold, or cannot be evaluated.
    Fails = 2,
};

/// Whether a rule acts on the answer: it does on both kinds of holding.
constexpr bool holds(TriState state) {
    return state != TriState::Fails;
}

constexpr TriState holdsIf(bool condition) {
    return condition ? TriState::Holds : TriState::Fails;
}

}  // namespace durvanrules_39_0
