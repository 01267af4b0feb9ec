#pragma once

#include <string>
#include <string_view>

namespace durvanrules_39_0 {

/// A comparison with a constant number, which a value must pass to be taken over.
struct IfCondition {
    enum class Comparison { Greater = 0, AtLeast = 1, Less = 2, AtMost = 3, Equal = 4, Unequal = 5, None = 6 };

    Comparison comparison = Comparison::None;
    std::string constant{};

    /// A text that is no decimal number fails every comparison, `Unequal` too.
    bool holds(std::string_view value) const;
};

}  // namespace durvanrules_39_0
