#pragma once

#include <string>

#include "sdk/plugin/host_result_code.h"

namespace kalvo::host {

enum class ExitStatus : int { Success = 0, ErrorsFound = 1, UsageOrFile = 2, Failure = 3 };

/// How a command ended: its exit status and its last line.
struct Outcome {
    ExitStatus status{};
    std::string text{};
};

/// The outcome that a code of the plug-in stands for, such as "errors found (610001002)".
Outcome outcomeOf(HostResultCode code);

}  // namespace kalvo::host
