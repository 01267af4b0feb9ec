// Takes any bytes as a declaration in both forms, and has it processed, written and printed.

#include <cstdint>
#include <cstdlib>
#include <sstream>

#include "host/engine/print_engine.h"
#include "host/services/tax_number_data.h"
#include "tests/end_to_end/support/loaded_plugin.h"

namespace kalvo::host {
namespace {

void writeAndReadBack(const plugin2::iface::IDurvanDataProcessingService& service, Request& request, bool isCorrect) {
    if (service.writeNutzdaten(request) == HostResultCode::Success && isCorrect) {
        Request written(request.outputXml());
        if (service.readNds(written) != HostResultCode::Success) {
            std::abort();
        }
    }
}

void run(const LoadedPlugin& host, const std::string& text, Form form) {
    Request request(text, {.successDetails = true, .pdfFileName = "/dev/null", .preview = true});
    const HostResultCode code = host.check(request, form).code;
    if (request.getNutzdaten() == nullptr) {
        return;
    }
    const auto service = host.plugin().dataProcessing("EUER");
    writeAndReadBack(*service, request, code == HostResultCode::Success);

    // Printing costs as much as a hundred checks, so only some inputs get that far.
    if (isProcessingOk(code) && text.size() % 8 == 0) {
        std::ostringstream log;
        Console console(log);
        PrintEngine engine(console);
        service->print(request, TaxNumberData(), engine);
    }
}

}  // namespace
}  // namespace kalvo::host

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kalvo::host;
    static LoadedPlugin host;
    const std::string text(data, data + size);
    run(host, text, Form::Zds);
    run(host, text, Form::Nds);
    host.takeLog();
    return 0;
}
