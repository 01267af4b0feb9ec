#pragma once

#include <string_view>

#include "comp/kalvozub2/model/meta_lookup.h"
#include "comp/kalvozub2/model/zub_erkl_daten.h"
#include "sdk/plugin/host_services.h"
#include "sdk/plugin/vorgang.h"

namespace kalvo::zub2 {

/// Reads a request's declaration document. On success the request receives a delivery of one `ZUBErklDaten` and the
/// data span; on failure it receives nothing, and the reason is logged.
class ErklaerungssteuerReader {
public:
    explicit ErklaerungssteuerReader(iface::IHostContext* context) : context_(context) {}

    HostResultCode readZds(iface::IVorgang& request, const IMetaDatenartVZApp& meta) const;
    HostResultCode readNds(iface::IVorgang& request, const IMetaDatenartVZApp& meta) const;

private:
    template <class Handler>
    HostResultCode read(iface::IVorgang& request, const IMetaDatenartVZApp& meta) const;

    template <class Handler>
    HostResultCode readErklXmlDaten(ZUBErklDaten& target, std::string_view text, const IMetaDatenartVZApp& meta,
                                    std::string_view& span) const;

    iface::IHostContext* context_;
};

}  // namespace kalvo::zub2
