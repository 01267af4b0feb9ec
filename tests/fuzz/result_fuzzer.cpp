// Takes any bytes as the result document that comes in with a request.

#include <cstdint>
#include <stdexcept>

#include "tests/end_to_end/support/documents.h"
#include "tests/end_to_end/support/loaded_plugin.h"

// An input passes when the check returns or throws the one expected error for unreadable XML. Any
// other exception leaves the function and stops the fuzzer.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kalvo::host;
    // Static, so the plugin is loaded once and not for each input.
    static LoadedPlugin host;
    static const std::string declaration = example("small.xml");

    Request request(declaration);
    try {
        host.check(request, Form::Zds, std::string(data, data + size));
    } catch (const std::runtime_error& error) {
        if (std::string_view(error.what()) != "Fehler beim Einlesen des XML-Dokuments") {
            throw;
        }
    }
    // Emptied after each input, or the log would grow during the whole run.
    host.takeLog();
    return 0;
}
