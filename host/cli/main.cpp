#include <csignal>
#include <filesystem>
#include <iostream>
#include <system_error>

#include <unistd.h>

#include "host/cli/commands.h"
#include "host/services/host_services.h"
#include "host/services/xerces_session.h"

namespace kalvo::host {
namespace {

/// The library in the command's own folder, or else in the lib folder beside that.
std::string defaultPlugin() {
    constexpr const char* name = "libkalvo_euer_2017.so";
    const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return exists(folder / name) ? folder / name : folder.parent_path() / "lib" / name;
}

/// Catches here, because an exception of the plug-in must not outlive the library.
Outcome runCatching(const Arguments& arguments, const Plugin& plugin, Console& console) {
    try {
        return runCommand(arguments, plugin, console);
    } catch (const std::system_error& error) {
        return {ExitStatus::UsageOrFile, error.what()};
    } catch (const std::exception& error) {
        return {ExitStatus::Failure, std::string("unexpected failure: ") + error.what()};
    } catch (...) {
        return {ExitStatus::Failure, "unexpected failure"};
    }
}

Outcome run(int argc, const char* const* argv, Console& console) {
    try {
        std::optional<Arguments> arguments = parseArguments(argc, argv);
        if (!arguments) {
            return {};
        }
        console.setLevel(arguments->logLevel);
        const XercesSession xerces;
        const HostServices services(arguments->settings, console);
        const Plugin plugin(arguments->plugin.empty() ? defaultPlugin() : arguments->plugin);
        return runCatching(*arguments, plugin, console);
    } catch (const std::invalid_argument& error) {
        return {ExitStatus::UsageOrFile, std::string("wrong usage: ") + error.what() + " (see kalvo --help)"};
    } catch (const std::runtime_error& error) {
        return {ExitStatus::UsageOrFile, error.what()};
    } catch (...) {
        return {ExitStatus::Failure, "unexpected failure while starting"};
    }
}

}  // namespace
}  // namespace kalvo::host

int main(int argc, char** argv) {
    // A closed pipe or a file-size limit is to end in a failed write with its message, not in a silent death.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);

    kalvo::host::Console console(std::cerr, isatty(STDERR_FILENO) != 0);
    const kalvo::host::Outcome outcome = kalvo::host::run(argc, argv, console);
    if (!outcome.text.empty()) {
        console.say(outcome.text);
    }
    return static_cast<int>(outcome.status);
}
