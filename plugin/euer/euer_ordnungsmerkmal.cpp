/*
 * Builds the order key by joining office, business letters, year and tele number. The tele number
 * is read from the declaration, so it must have been generated before.
 */
#include "plugin/euer/euer_ordnungsmerkmal.h"

#include "comp/kalvozub2/logging/host_logger.h"
#include "plugin/euer/short_name_key.h"
#include "util/text/cut.h"
#include "util/text/trim.h"

namespace kalvo::euer {
namespace {

std::string expectPart(std::string text, std::string_view complaint) {
    if (text.empty()) {
        // Only logs, so the key is still built from the other parts.
        zub2::logError("Ordnungsmerkmal: ", complaint);
    }
    return text;
}

}  // namespace

std::string EUEROrdnungsmerkmal::getOrdnungsbegriff(const zub2::iface::IVorgangParameter& /*parameters*/,
                                                    const zub2::ZUBErklDaten& declaration,
                                                    const zub2::ProcessingContext& /*context*/) const {
    zub2::logInfo("Neuaufnahme einer Erklaerungssteuer");
    const zub2::ZUBIdentifier businessField = zub2::identifierOf("6000017", meta_);
    const std::string office = expectPart(util::trim(declaration.getEmpfaenger()), "Kein Empfaenger angegeben");
    const std::string business = expectPart(declaration.getWert(&businessField), "Art des Betriebs nicht angegeben");
    const std::string year = expectPart(declaration.getZeitraum(), "Zeitraum nicht angegeben");
    const std::string teleNummer = expectPart(declaration.getTeleNummer(), "Telenummer wurde nicht generiert");
    // For "2017" the two cuts give "2017" and then "17"; the business "Bäcker" gives "BCKR". An
    // empty business still fills its four places, with "XXXX".
    return office + ShortNameKey(business, 4) + util::dropLeft(util::left(year, 4), 2) + teleNummer;
}

}  // namespace kalvo::euer
