#pragma once

#include <span>
#include <string>

#include "comp/kalvozub2/print/print_template_descriptor.h"
#include "sdk/plugin/host_services.h"
#include "sdk/plugin/print_daten.h"

namespace durvanrules_39_0 {
class IZVValidator;
}

/// The print driver: turns one print request into one PDF for each data block. It keeps no state.
namespace kalvo::zub2::PrintUtils {

/// Sets `pageDescription` to the template of the host's setting, which is its text or the path of its file, or else to
/// the built-in one, a zlib stream. False when that cannot be inflated. Throws `KalvoException` when the system cannot
/// tell whether the setting names a file.
bool getPageDescription(plugin2::iface::IHostContext* context, std::span<const unsigned char> builtInTemplate,
                        const PrintTemplateDescriptor& descriptor, std::string& pageDescription);

/// Has `engine` print block after block, and answers the first code that is not `Success`; an exception of the engine
/// counts as `GeneralFailure`. Printing may renumber a block's repetitions for good; see `PrintDaten`.
HostResultCode createPdfs(plugin2::iface::IHostContext* context, plugin2::iface::IVorgang& request,
                          plugin2::iface::IPrintEngine& engine, print2::ObjectFactory& factory,
                          const plugin2::iface::IDefdaten& defdaten, const std::string& pageDescription,
                          const durvanrules_39_0::IZVValidator* validator, bool firstBlockOnly, int engineArgument);

/// The file of one block: the configured name, in which, with several blocks, the ticket takes the place of each "%t"
/// or else stands before the extension. No ticket can lead into another directory.
std::string getPdfFileName(plugin2::iface::IHostContext* context, const std::string& configuredName,
                           const std::string& ticket, bool severalBlocks);

/// Name and label, as in "2017_77.xml*3.6".
std::string getTemplateInformation(const PrintTemplateDescriptor& descriptor);

}  // namespace kalvo::zub2::PrintUtils
