#pragma once

#include <string>
#include <vector>

#include "runtime/core/api/logger.h"

namespace durvanrules_39_0::test {

/// Keeps every line behind its level, as in "info: Starte alleRegeln". Debug and trace are enabled when `verbose`.
struct RecordingLogger : ILogger {
    void debug(const std::string& text) override { lines.push_back("debug: " + text); }
    void info(const std::string& text) override { lines.push_back("info: " + text); }
    void trace(const std::string& text) override { lines.push_back("trace: " + text); }
    void warn(const std::string& text) override { lines.push_back("warn: " + text); }
    void error(const std::string& text) override { lines.push_back("error: " + text); }
    void fatal(const std::string& text) override { lines.push_back("fatal: " + text); }

    bool isDebugEnabled() const override { return verbose; }
    bool isInfoEnabled() const override { return true; }
    bool isTraceEnabled() const override { return verbose; }
    bool isWarnEnabled() const override { return true; }
    bool isErrorEnabled() const override { return true; }
    bool isFatalEnabled() const override { return true; }

    /// The texts that were logged at a level, such as "trace".
    std::vector<std::string> textsAt(const std::string& level) const {
        const std::string prefix = level + ": ";
        std::vector<std::string> texts;
        for (const std::string& line : lines) {
            if (line.starts_with(prefix)) {
                texts.push_back(line.substr(prefix.size()));
            }
        }
        return texts;
    }

    bool verbose = false;
    std::vector<std::string> lines;
};

}  // namespace durvanrules_39_0::test
