#include "rules/frame/rule_language.h"
#include "rules/shapes/partner.h"

// The rules for the assets of the Anlage AVSE stand in rules/aveuer/, each with its twin of the Anlage AVEÜR.

namespace kalvo_77_2017 {

RULE(AVSE_651010, partnerNameMissing(avsePartner))
RULE(AVSE_651015, partnerTaxOfficeNumberMissing(avsePartner))
RULE(AVSE_651011, partnerNameDiffers(avsePartner))
RULE(AVSE_651016, partnerTaxNumberDiffers(avsePartner))
RULE(AVSE_651017, partnerTaxOfficeNumberDiffers(avsePartner))
RULE(AVSE_651018, partnerIdentificationNumberDiffers(avsePartner))

}  // namespace kalvo_77_2017
