#pragma once

#include "plugin/declaration/vordruck_gruppen.h"
#include "sdk/plugin/host_services.h"
#include "sdk/plugin/vorgang.h"

namespace kalvo::zub2 {

/// Writes a request's one declaration in the NDS form: a Nutzdatenblock element, without XML declaration, root or
/// namespace declaration. A declaration without Erstelldatum gets the moment of writing.
class ErklSteuerWriter {
public:
    /// The request receives the text only on success; the reason for a failure is logged.
    static HostResultCode write(iface::IHostContext* context, iface::IVorgang& request, const IMetaDatenartVZApp& meta,
                                const VordruckNamen& vordruckNamen);
};

}  // namespace kalvo::zub2
