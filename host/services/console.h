#pragma once

#include <chrono>
#include <iosfwd>
#include <mutex>
#include <string>
#include <string_view>

#include "sdk/plugin/host_services.h"

namespace kalvo::host {

/// What the person at the terminal sees beside the results: log lines, messages and progress. Control characters are
/// escaped, so that a document can neither forge a line nor steer the terminal. Threads may share it.
class Console final : public plugin2::iface::IHostLogger {
public:
    /// `stream` must outlive the console. Progress is shown only on a terminal, and only once `patience` has passed.
    explicit Console(std::ostream& stream, bool isTerminal = false,
                     std::chrono::milliseconds patience = std::chrono::seconds(1));

    /// Log lines below this level are dropped. Not to be called while other threads log.
    void setLevel(plugin2::iface::LogLevel level) { level_ = level; }

    void log(plugin2::iface::LogLevel level, const std::string& text) override;
    bool isEnabled(plugin2::iface::LogLevel level) const override { return level >= level_; }

    /// Writes one of the host's own lines, whatever the level.
    void say(std::string_view text);

    /// Shows a progress line, which the next line of any kind replaces.
    void showProgress(plugin2::iface::ProgressPhase phase, int position, int total);

private:
    void writeLine(std::string_view label, std::string_view text);

    std::ostream& stream_;
    const bool isTerminal_;
    const std::chrono::steady_clock::time_point progressFrom_;
    plugin2::iface::LogLevel level_ = plugin2::iface::LogLevel::Warning;
    std::mutex mutex_;
    std::string shownProgress_;
};

}  // namespace kalvo::host
