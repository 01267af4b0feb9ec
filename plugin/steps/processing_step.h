#pragma once

#include <string_view>
#include <typeinfo>

#include "comp/kalvozub2/model/zub_erkl_daten.h"
#include "plugin/result/result_collection.h"
#include "sdk/plugin/defdaten.h"
#include "sdk/plugin/host_result_code.h"
#include "sdk/plugin/host_services.h"
#include "sdk/plugin/vorgang.h"

namespace kalvo::zub2 {

/// What the host has handed over for one request. It owns none of it.
struct ProcessingContext {
    iface::IHostContext* hostContext;
    const iface::IDefdaten& defdaten;
    const iface::IFehlerTextProvider& fehlerTextProvider;
};

/// A check or an enrichment of `Subject`. Findings go to `results` and give a code that `isProcessingOk`; a refusal is
/// a log line and any other code, which ends the request. A step serves one request.
template <class... Subject>
class Step {
public:
    virtual ~Step() = default;

    virtual HostResultCode process(Subject&... subject, const ProcessingContext& context,
                                   ZubResultCollection& results) = 0;

    /// How many of this step and the steps below it have the type whose `std::type_info::name` is given.
    virtual int countStepsOfType(std::string_view typeName) const { return typeName == typeid(*this).name() ? 1 : 0; }
};

/// A step over the whole delivery, over one data block, and over one block that is a declaration.
using IProcessingStep = Step<iface::IVorgang>;
using INutzdatenProcessingStep = Step<iface::IVorgangParameter, ZUBDaten>;
using IErklProcessingStep = Step<iface::IVorgangParameter, ZUBErklDaten>;

/// Adds the error of sdk/plugin/error_numbers.h with the host's text for it, and answers `ErrorsFound`.
inline HostResultCode reportError(int number, const ZUBDaten& block, const ProcessingContext& context,
                                  ZubResultCollection& results) {
    results.addFehler(block.getNutzdatenTicket(), number, context.fehlerTextProvider);
    return HostResultCode::ErrorsFound;
}

}  // namespace kalvo::zub2
