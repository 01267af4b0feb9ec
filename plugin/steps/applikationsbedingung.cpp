/*
 * Tells the rules whether the tax notice was requested, reading the declaration of the run last
 * set with setContext and none of the arguments of the call.
 */
#include "plugin/steps/applikationsbedingung.h"

#include "comp/kalvozub2/logging/host_logger.h"
#include "util/text/trim.h"

namespace kalvo::zub2 {

bool CheckBescheid::evaluate(const durvanrules_39_0::IDaten& /*daten*/, const IIdentifier& /*feld*/,
                             const durvanrules_39_0::IdentifierSet& /*geaenderteFelder*/,
                             const durvanrules_39_0::IdentifierSet& /*ungueltigeFelder*/,
                             durvanrules_39_0::ILogger& /*logger*/) {
    // Before the first run getDaten gives null, which the cast passes on, so the test below covers
    // that case too.
    const auto* declaration = dynamic_cast<const ZUBErklDaten*>(getDaten());
    if (declaration == nullptr) {
        logError("Nutzdaten liegen nicht im erwarteten Format vor");
        return false;
    }
    const std::string_view bescheid = util::trimView(declaration->getBescheid());
    // The comparison is exact after trimming: " ja " holds, while "Ja" or an empty text is logged
    // and counts as no.
    if (bescheid != "ja" && bescheid != "nein") {
        logError("Attribut bescheid im Vorsatz-Element Rueckuebermittlung ist weder gleich ja noch gleich nein");
    }
    return bescheid == "ja";
}

}  // namespace kalvo::zub2
