// Takes any bytes as a declaration in both forms, and has it processed, written and printed.

#include <cstdint>
#include <cstdlib>
#include <random>
#include <sstream>

#include "host/engine/print_engine.h"
#include "host/services/tax_number_data.h"
#include "tests/end_to_end/support/loaded_plugin.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace kalvo::host {
namespace {

/// Changes one digit of the attribute value that follows `from`, or mutates that value as a whole.
void mutateAttribute(std::string& text, std::size_t from, std::minstd_rand& random) {
    const std::size_t quote = text.find("=\"", from);
    const std::size_t end = quote == std::string::npos ? quote : text.find('"', quote + 2);
    if (end == std::string::npos) {
        return;
    }
    const std::size_t start = quote + 2;
    std::string value = text.substr(start, end - start);
    if (!value.empty() && random() % 2 == 0) {
        value[random() % value.size()] = static_cast<char>('0' + random() % 10);
    } else {
        const std::size_t size = value.size();
        value.resize(size + 32);
        value.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(value.data()), size, value.size()));
    }
    text.replace(start, end - start, value);
}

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

/// Most changes of single bytes end in the parser, so every second one keeps to an attribute's value.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    std::minstd_rand random(seed);
    if (size == 0 || random() % 2 == 0) {
        return LLVMFuzzerMutate(data, size, maxSize);
    }
    std::string text(data, data + size);
    kalvo::host::mutateAttribute(text, random() % size, random);
    return text.copy(reinterpret_cast<char*>(data), maxSize);
}
