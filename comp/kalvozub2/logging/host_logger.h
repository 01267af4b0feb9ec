#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "sdk/plugin/host_result_code.h"
#include "sdk/plugin/host_services.h"

namespace kalvo::zub2 {

namespace iface = plugin2::iface;
using iface::LogLevel;

/// The host's logger, which stays the host's; null when it has none.
iface::IHostLogger* getHostLogger();

/// Whether a line of `level` would be written.
bool isLogged(LogLevel level) noexcept;

/// Hands a line to the host. Logging never fails: without a logger, or with one that throws, the line is lost.
void writeLogLine(LogLevel level, const std::string& line) noexcept;

inline void appendPart(std::string& text, std::string_view part) {
    text += part;
}

template <std::integral Number>
void appendPart(std::string& text, Number part) {
    if constexpr (std::same_as<Number, char>) {
        text += part;
    } else {
        text += std::to_string(part);
    }
}

inline void appendPart(std::string& text, HostResultCode part) {
    appendPart(text, static_cast<int>(part));
}

/// Texts, characters and whole numbers, one after the other.
template <class... Parts>
std::string joinParts(const Parts&... parts) {
    std::string text;
    (appendPart(text, parts), ...);
    return text;
}

/// Logs the parts as one line, which is put together only when the host wants its level.
template <class... Parts>
void logAt(LogLevel level, const Parts&... parts) {
    if (isLogged(level)) {
        writeLogLine(level, joinParts(parts...));
    }
}

template <class... Parts>
void logDebug(const Parts&... parts) {
    logAt(LogLevel::Debug, parts...);
}

template <class... Parts>
void logInfo(const Parts&... parts) {
    logAt(LogLevel::Info, parts...);
}

template <class... Parts>
void logWarning(const Parts&... parts) {
    logAt(LogLevel::Warning, parts...);
}

template <class... Parts>
void logError(const Parts&... parts) {
    logAt(LogLevel::Error, parts...);
}

}  // namespace kalvo::zub2
