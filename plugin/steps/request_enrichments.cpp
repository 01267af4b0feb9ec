/*
 * Fills in the request's parameters before they are used further: one step passes on a value fixed
 * at construction, the other derives the recipient from the first data block. Both write to the
 * request and leave the result collection alone.
 */
#include "plugin/steps/request_enrichments.h"

#include "comp/kalvozub2/logging/host_logger.h"
#include "comp/kalvozub2/model/zub_nutzdaten_liste.h"
#include "util/text/conversions.h"
#include "util/text/trim.h"

namespace kalvo::zub2 {

HostResultCode AnreichernControlData::process(iface::IVorgang& request, const ProcessingContext& /*context*/,
                                              ZubResultCollection& /*results*/) {
    (request.getParameters().*setter_)(value_);
    return HostResultCode::Success;
}

HostResultCode AnreichernEmpfaenger::process(iface::IVorgang& request, const ProcessingContext& context,
                                             ZubResultCollection& /*results*/) {
    const ZUBNutzdatenListe* delivery = ZUBNutzdatenListe::of(request);
    // A missing list and an empty one are refused alike, which also guards the at(0) below.
    if (delivery == nullptr || delivery->size() == 0) {
        logError("Es liegen keine Nutzdaten vor");
        return HostResultCode::InternalFailure;
    }
    const ZUBDaten& block = delivery->at(0);
    std::string recipient(util::trimView(block.getEmpfaenger()));
    // For "F" the last two digits are dropped by integer division, so 9203 asks the host for 92.
    // Text that is no number becomes 0. For other ids the trimmed recipient is used as it is.
    if (util::trimView(block.getEmpfaengerId()) == "F") {
        // Of the number that was checked, not of its text: the host may throw for a prefix such as "09" or "+9".
        const int prefix = util::fromStringOrDefault(recipient, 0) / 100;
        recipient = context.defdaten.getEmpfaengerFuerFinanzamt(prefix);
    }
    request.getParameters().setRecipient(recipient);
    request.getParameters().setRecipientKind("L");
    return HostResultCode::Success;
}

}  // namespace kalvo::zub2
