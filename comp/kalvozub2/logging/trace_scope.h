#pragma once

#include <string>
#include <string_view>

#include "comp/kalvozub2/logging/host_logger.h"

namespace kalvo::zub2 {

/// Logs the entry into an operation and, however it is left, the exit from it.
class TraceScope {
public:
    TraceScope(LogLevel level, std::string_view name) : level_(level) {
        if (isLogged(level)) {
            exitLine_ = joinParts("}} Ausstieg >>", name, "<<");
            writeLogLine(level, joinParts("{{ Einstieg >>", name, "<<"));
        }
    }

    ~TraceScope() {
        if (!exitLine_.empty()) {
            writeLogLine(level_, exitLine_);
        }
    }

    TraceScope(const TraceScope&) = delete;
    TraceScope& operator=(const TraceScope&) = delete;

private:
    LogLevel level_;
    std::string exitLine_;  ///< Made beforehand, so that the destructor cannot run out of memory.
};

}  // namespace kalvo::zub2
