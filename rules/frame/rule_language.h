#pragma once

#include "rules/frame/language/condition.h"
#include "rules/frame/language/field.h"
#include "rules/frame/language/number.h"
#include "rules/frame/language/rule_definition.h"
#include "rules/frame/rule.h"
#include "rules/frame/rule_set.h"

/// Defines a rule of one of the lists in rules/frame/lists/, which give its group, number and reported field:
///
///     RULE(name, condition, message)
///     RULE(name, a RuleDefinition)
///
/// The arguments are evaluated once, when the rule first runs. The positions at which it is checked follow from the
/// fields that its condition reads.
#define RULE(name, ...)                                                                                 \
    void R_kalvo_77_2017::name(MainValidatorController& controller, const Indexes& restriction) const { \
        static const Rule rule(RuleId::name, RuleDefinition{__VA_ARGS__});                              \
        rule.run(controller, restriction);                                                              \
    }
