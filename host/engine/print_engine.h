#pragma once

#include <string>

#include "sdk/plugin/host_services.h"
#include "sdk/plugin/print_daten.h"

namespace kalvo::host {

/// The stand-in print engine: lays out a template (docs/print_template.md) over a data block and writes the PDF. It
/// knows no form and keeps nothing between calls, so threads may share it. Xerces must be initialised.
class PrintEngine final : public plugin2::iface::IPrintEngine {
public:
    /// `logger` must outlive the engine.
    explicit PrintEngine(plugin2::iface::IHostLogger& logger) : logger_(logger) {}

    /// Writes the file that `data` names, whole or not at all. Logs the reason and answers `GeneralFailure` for a
    /// template that cannot be used, `PdfNotWritable` for a file that cannot be written. An exception of one of the
    /// plug-in's classes passes.
    HostResultCode createPdf(plugin2::iface::IVorgang& request, plugin2::iface::IPrintDaten& data,
                             print2::ObjectFactory& factory, const std::string& pageDescription, bool severalBlocks,
                             int reserved, int engineArgument) override;

private:
    plugin2::iface::IHostLogger& logger_;
};

}  // namespace kalvo::host
