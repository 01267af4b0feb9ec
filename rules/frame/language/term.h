#pragma once

#include <bitset>
#include <memory>
#include <utility>
#include <vector>

#include "rules/frame/language/condition.h"
#include "rules/frame/language/number.h"
#include "runtime/core/rules/main_validator_controller.h"

// How conditions and numbers are evaluated. The rules themselves need none of this.

namespace kalvo_77_2017 {

/// Where a rule stands: in which run, and at which partner and row.
struct At {
    const durvanrules_39_0::MainValidatorController& controller;
    const durvanrules_39_0::IterationState& position;
};

/// What of the position a term depends on. That of a rule's condition is the rule's index space.
struct Reach {
    std::bitset<formParts.size()> partnerAnnexes{};  ///< By `FormPart`: those that it reads at the current partner.
    bool currentRow = false;

    static Reach of(FormPart part);

    friend Reach operator|(const Reach& a, const Reach& b) {
        return {a.partnerAnnexes | b.partnerAnnexes, a.currentRow || b.currentRow};
    }
};

/// A field as the runtime addresses it. There is one for each `Field`, which all rules and threads share.
struct BoundField {
    durvanrules_39_0::RtIdentifierTemplate identifier;
    Reach reach;
};

/// Throws std::invalid_argument for a field that the field table lacks.
const BoundField& bindField(Field field);

/// The same for a list of fields.
struct BoundFields {
    explicit BoundFields(const Fields& fields);

    std::vector<durvanrules_39_0::TemplateRef> identifiers;
    Reach reach;
};

template <typename Value>
struct Term {
    virtual ~Term() = default;
    virtual Value evaluate(const At& at) const = 0;

    Reach reach;
};

struct ConditionTerm : Term<bool> {};
struct NumberTerm : Term<durvanrules_39_0::ZUBRationalNumber> {};

/// The `ConditionTerm` or `NumberTerm` that `function` evaluates. The function must see the position only through the
/// controller's primitives, since a walk skips the positions at which those would read the same.
template <typename Base, typename Function>
std::shared_ptr<const Base> makeTerm(Reach reach, Function function) {
    struct FunctionTerm final : Base {
        explicit FunctionTerm(Function&& body) : function(std::move(body)) {}
        std::invoke_result_t<Function, const At&> evaluate(const At& at) const override { return function(at); }

        Function function;
    };
    auto term = std::make_shared<FunctionTerm>(std::move(function));
    term->reach = reach;
    return term;
}

template <typename Function>
Condition makeCondition(Reach reach, Function function) {
    return {makeTerm<ConditionTerm>(reach, std::move(function))};
}

template <typename Function>
Number makeNumber(Reach reach, Function function) {
    return {makeTerm<NumberTerm>(reach, std::move(function))};
}

}  // namespace kalvo_77_2017
