#pragma once

#include "rules/frame/rule_language.h"
#include "rules/shapes/asset_register.h"

/// Defines a rule of the Anlage AVEÜR and the rule that says the same of a partner's Anlage AVSE:
///
///     TWIN_RULES(name for AVEUER, name for AVSE, condition, message)
///
/// The condition calls the register at hand `sheet`.
#define TWIN_RULES(aveuerName, avseName, ...)                               \
    static RuleDefinition aveuerName##AndTwin(const AssetRegister& sheet) { \
        return {__VA_ARGS__};                                               \
    }                                                                       \
    RULE(aveuerName, aveuerName##AndTwin(aveuer))                           \
    RULE(avseName, aveuerName##AndTwin(avse))
