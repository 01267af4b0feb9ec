#pragma once

#include <optional>
#include <string>

#include "host/services/request.h"
#include "host/services/settings.h"

namespace kalvo::host {

enum class Command { Check, Write, Print, Info, Schema, Lists };

/// What the command line asks for.
struct Arguments {
    Command command{};
    std::string input{};   ///< The declaration; "-" for standard input.
    std::string output{};  ///< Where `Write` puts the NDS form.
    std::string name{};    ///< The schema or the field; may be empty.
    std::string plugin{};  ///< Empty for the one that comes with the command.
    bool nds = false;
    plugin2::iface::LogLevel logLevel = plugin2::iface::LogLevel::Warning;
    Settings settings{};
    RequestOptions request{};
};

/// Gives nothing when help was asked for, which it has then written. Throws std::invalid_argument for wrong usage.
std::optional<Arguments> parseArguments(int argc, const char* const* argv);

}  // namespace kalvo::host
