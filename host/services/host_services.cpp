/*
 * Registers the host's factories with the plug-in interface on construction and withdraws them on
 * destruction. Settings and logger are lent as pointers to the caller's objects, while file system
 * and progress objects are made anew for each request and belong to whoever asked.
 */
#include "host/services/host_services.h"

#include "host/services/files.h"

namespace kalvo::host {
namespace {

using namespace plugin2::iface;

// The logger's factory gets no context, so what is on offer has to be global.
Settings* offeredSettings = nullptr;
Console* offeredConsole = nullptr;

// Has no state of its own and forwards to the offered console, which must therefore be set before
// the first report.
class ConsoleProgress final : public IProgress {
public:
    void report(ProgressPhase phase, int position, int total) override {
        offeredConsole->showProgress(phase, position, total);
    }
};

template <typename Interface, typename Service>
std::unique_ptr<Interface> make(IHostContext*) {
    return std::make_unique<Service>();
}

}  // namespace

HostServices::HostServices(Settings& settings, Console& console) {
    offeredSettings = &settings;
    offeredConsole = &console;
    setHostFactories({.settings = [](IHostContext*) -> IEinstellungen* { return offeredSettings; },
                      .fileSystem = make<IFileSystemObject, FileSystemObject>,
                      .progress = make<IProgress, ConsoleProgress>,
                      .logger = []() -> IHostLogger* { return offeredConsole; }});
}

HostServices::~HostServices() {
    setHostFactories({});
}

}  // namespace kalvo::host
