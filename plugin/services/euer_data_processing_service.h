#pragma once

#include <span>
#include <string>
#include <utility>

#include "comp/kalvozub2/print/print_template_descriptor.h"
#include "plugin/services/base_plugin_service.h"
#include "runtime/core/api/validator.h"

namespace kalvo::euer {

namespace iface = plugin2::iface;

/// Reads, processes, writes and prints an EÜR, for either data kind. When a service of the host throws, an operation
/// logs it and answers `InternalFailure`.
class EUERDataProcessingService final : public zub2::BasePluginService<iface::IDurvanDataProcessingService> {
public:
    /// The validator and the template, a zlib stream or empty, must outlive the service.
    EUERDataProcessingService(const durvanrules_39_0::IZVValidator& validator,
                              std::span<const unsigned char> printTemplate,
                              const zub2::PrintTemplateDescriptor& descriptor, zub2::OwnedHostContext context)
        : BasePluginService(std::move(context)),
          validator_(validator),
          printTemplate_(printTemplate),
          descriptor_(descriptor) {}

    HostResultCode readZds(iface::IVorgang& request) const override;
    HostResultCode readNds(iface::IVorgang& request) const override;
    HostResultCode writeNutzdaten(iface::IVorgang& request) const override;
    HostResultCode process(iface::IVorgang& request, const iface::IDefdaten& defdaten,
                           const iface::IFehlerTextProvider& texts, std::string& resultXml,
                           std::string& secondText) const override;
    HostResultCode print(iface::IVorgang& request, const iface::IDefdaten& defdaten,
                         iface::IPrintEngine& engine) const override;

private:
    const durvanrules_39_0::IMetaDatenartVZApp& meta() const { return *validator_.getMetaDatenartVZApp(); }

    const durvanrules_39_0::IZVValidator& validator_;
    std::span<const unsigned char> printTemplate_;
    zub2::PrintTemplateDescriptor descriptor_;
};

}  // namespace kalvo::euer
