#pragma once

#include "rules/frame/validator.h"

namespace kalvo::euer {

/// The rule set that all services share, until the library is unloaded.
inline const durvanrules_39_0::IZVValidator& getValidator() {
    static const kalvo_77_2017::ZVValidator_kalvo_77_2017 validator{};
    return validator;
}

}  // namespace kalvo::euer
