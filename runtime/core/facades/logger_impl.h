/*
 * Takes messages at six levels and drops them, and answers false when asked whether a level is
 * enabled, so that a caller who asks first can skip building the text.
 */
#pragma once

#include <string>

#include "runtime/core/api/logger.h"

namespace durvanrules_39_0 {

/// A logger that has no level enabled and discards everything.
class LoggerImpl : public ILogger {
public:
    void debug(const std::string&) override {}
    void info(const std::string&) override {}
    void trace(const std::string&) override {}
    void warn(const std::string&) override {}
    void error(const std::string&) override {}
    void fatal(const std::string&) override {}

    // These answers belong with the empty methods above: a true here would make callers build
    // messages that are then dropped.
    bool isDebugEnabled() const override { return false; }
    bool isInfoEnabled() const override { return false; }
    bool isTraceEnabled() const override { return false; }
    bool isWarnEnabled() const override { return false; }
    bool isErrorEnabled() const override { return false; }
    bool isFatalEnabled() const override { return false; }
};

}  // namespace durvanrules_39_0
