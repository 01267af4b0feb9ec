#pragma once

#include <string>

#include "rules/frame/language/condition.h"

namespace kalvo_77_2017 {

/// What a rule says: when it reports, and what.
struct RuleDefinition {
    Condition condition;
    std::string message;
};

}  // namespace kalvo_77_2017
