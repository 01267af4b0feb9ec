#pragma once

#include <string>

namespace durvanrules_39_0::test {

/// The text of the exception that `action` throws. One of another type passes on and fails the test.
template <typename Exception, typename Action>
std::string failureOf(Action action) {
    try {
        action();
    } catch (const Exception& failure) {
        return failure.what();
    }
    return "nothing was thrown";
}

}  // namespace durvanrules_39_0::test
