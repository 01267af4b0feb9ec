/*
 * Writes labelled log lines and messages to a stream and keeps a single progress line below them
 * on a terminal. `shownProgress_` holds the progress now on the screen; it and the stream are used
 * only under `mutex_`, so that lines from several threads do not mix.
 */
#include "host/services/console.h"

#include <algorithm>
#include <cstdint>
#include <ostream>

namespace kalvo::host {
namespace {

using plugin2::iface::LogLevel;
using plugin2::iface::ProgressPhase;

constexpr std::string_view clearLine = "\r\x1b[K";

std::string_view labelOf(LogLevel level) {
    constexpr std::string_view labels[] = {"trace", "debug", "info", "warning", "error"};
    // The clamp keeps a level outside the enumeration from indexing past the labels.
    return labels[static_cast<int>(std::clamp(level, LogLevel::Trace, LogLevel::Error))];
}

std::string labelOf(ProgressPhase phase) {
    return phase == ProgressPhase::Reading ? "reading" : phase == ProgressPhase::Writing ? "writing" : "checking";
}

/// Writes the C0 and C1 control characters and DEL as \xNN.
void appendEscaped(std::string& line, std::string_view text) {
    const auto byteAt = [&](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0; };
    for (std::size_t i = 0; i < text.size(); ++i) {
        // In UTF-8 a C1 character is 0xC2 followed by 0x80 to 0x9F, so the bytes C2 9B come out as
        // \x9b. Past the end `byteAt` yields 0, which lets a trailing 0xC2 through unchanged.
        const bool isC1 = byteAt(i) == 0xC2 && byteAt(i + 1) >= 0x80 && byteAt(i + 1) < 0xA0;
        const int code = byteAt(isC1 ? ++i : i);
        if (isC1 || code < 0x20 || code == 0x7F) {
            constexpr char hex[] = "0123456789abcdef";
            line += {'\\', 'x', hex[code / 16], hex[code % 16]};
        } else {
            line += text[i];
        }
    }
}

}  // namespace

Console::Console(std::ostream& stream, bool isTerminal, std::chrono::milliseconds patience)
    : stream_(stream), isTerminal_(isTerminal), progressFrom_(std::chrono::steady_clock::now() + patience) {}

void Console::log(LogLevel level, const std::string& text) {
    if (isEnabled(level)) {
        writeLine(labelOf(level), text);
    }
}

void Console::say(std::string_view text) {
    writeLine("kalvo", text);
}

void Console::showProgress(ProgressPhase phase, int position, int total) {
    if (!isTerminal_ || total <= 0 || std::chrono::steady_clock::now() < progressFrom_) {
        return;
    }
    // The product is formed in 64 bits, as 100 times a position above about 21 million overflows
    // an `int`.
    const std::string progress = labelOf(phase) + " " + std::to_string(std::int64_t{100} * position / total) + " %";
    const std::lock_guard lock(mutex_);
    // Repeated reports of the same percentage write nothing.
    if (progress != shownProgress_) {
        shownProgress_ = progress;
        stream_ << clearLine << progress << std::flush;
    }
}

void Console::writeLine(std::string_view label, std::string_view text) {
    const std::lock_guard lock(mutex_);
    // Erases a progress line still on the screen and forgets it, so that the next report draws it
    // again even at the same percentage.
    std::string line(shownProgress_.empty() ? "" : clearLine);
    shownProgress_.clear();
    appendEscaped(line.append(label).append(": "), text);
    stream_ << (line += '\n') << std::flush;
}

}  // namespace kalvo::host
