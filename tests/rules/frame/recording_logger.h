/*
 * Keeps each logged text in a list for its level, so that a test can read afterwards what was
 * logged.
 */
#pragma once

#include <string>
#include <vector>

#include "runtime/core/facades/logger_impl.h"

namespace kalvo_77_2017::test {

struct RecordingLogger : durvanrules_39_0::LoggerImpl {
    void trace(const std::string& text) override { traces.push_back(text); }
    void debug(const std::string& text) override { debugs.push_back(text); }
    void error(const std::string& text) override { errors.push_back(text); }

    // All levels report enabled, so code that asks before it builds a text still logs it.
    bool isTraceEnabled() const override { return true; }
    bool isDebugEnabled() const override { return true; }
    bool isErrorEnabled() const override { return true; }

    std::vector<std::string> traces;
    std::vector<std::string> debugs;
    std::vector<std::string> errors;
};

}  // namespace kalvo_77_2017::test
