/*
 * Passes the rule runtime's log lines on to the host through `logAt`, which marks them with a
 * prefix and drops them when the host does not want their level. The setting steers only the
 * answers about debug and trace; the writing methods do not consult it.
 */
#pragma once

#include <string>

#include "comp/kalvozub2/logging/host_logger.h"
#include "runtime/core/api/logger.h"

namespace kalvo::zub2 {

/// The rule runtime's logger over the host's. Debug and trace output are enabled by a setting, which is read anew
/// for each question.
class ZubLoggerAdapter final : public durvanrules_39_0::ILogger {
public:
    explicit ZubLoggerAdapter(iface::IHostContext* context);

    void debug(const std::string& text) override { write(LogLevel::Debug, text); }
    // Lowered to debug, so the runtime's information appears only when the host logs that level.
    void info(const std::string& text) override { write(LogLevel::Debug, text); }
    void trace(const std::string& text) override { write(LogLevel::Trace, text); }
    void warn(const std::string& text) override { write(LogLevel::Warning, text); }
    void error(const std::string& text) override { write(LogLevel::Error, text); }
    void fatal(const std::string& text) override { write(LogLevel::Error, text); }

    bool isDebugEnabled() const override;
    bool isInfoEnabled() const override { return true; }
    bool isTraceEnabled() const override { return isDebugEnabled(); }
    bool isWarnEnabled() const override { return true; }
    bool isErrorEnabled() const override { return true; }
    bool isFatalEnabled() const override { return true; }

private:
    static void write(LogLevel level, const std::string& text) { logAt(level, "ZUB  ", text); }

    // May be null. The adapter does not delete it, so it must stay valid as long as the adapter is
    // used.
    const iface::IEinstellungen* settings_;
};

}  // namespace kalvo::zub2
