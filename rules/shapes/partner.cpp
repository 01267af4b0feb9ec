/*
 * Builds the rules on the partner named at the head of an annex, each a condition joined to its
 * German message. The public functions only pick a detail by member pointer and supply its
 * wording. Two helpers do the work: one tests for an empty detail, the other compares it with the
 * same detail in `sePartner`.
 */
#include "rules/shapes/partner.h"

#include <string>

namespace kalvo_77_2017 {
namespace {

using Detail = Field PartnerDetails::*;

// `phrase` brings its own article because it lands in mid-sentence, as in "muss die
// Bundesfinanzamtsnummer des Beteiligten angegeben werden". An annex that is not filed raises
// nothing.
RuleDefinition detailMissing(const PartnerDetails& partner, Detail detail, const std::string& phrase) {
    const std::string annex(elementName(partner.annex));
    return {exists(partner.annex) && noneFilled(partner.*detail), "Wird eine Anlage " + annex +
                                                                      " für einen Beteiligten erklärt, muss " + phrase +
                                                                      " des Beteiligten angegeben werden."};
}

// Both annexes must be filed and both must give the detail, so one left empty on either side is
// not a difference. Passing `sePartner` itself would compare each field with itself.
RuleDefinition detailDiffers(const PartnerDetails& partner, Detail detail, const std::string& phrase) {
    const std::string annex(elementName(partner.annex));
    return {exists(partner.annex) && exists(FormPart::SE) && allFilled(sePartner.*detail, partner.*detail) &&
                textsDiffer(sePartner.*detail, partner.*detail),
            "In den Anlagen SE und " + annex + " ist " + phrase + " des Beteiligten nicht identisch."};
}

}  // namespace

RuleDefinition partnerNameMissing(const PartnerDetails& partner) {
    return detailMissing(partner, &PartnerDetails::name, "der (Firmen-) Name");
}

RuleDefinition partnerTaxOfficeNumberMissing(const PartnerDetails& partner) {
    return detailMissing(partner, &PartnerDetails::taxOfficeNumber, "die Bundesfinanzamtsnummer");
}

RuleDefinition partnerNameDiffers(const PartnerDetails& partner) {
    return detailDiffers(partner, &PartnerDetails::name, "der Name");
}

RuleDefinition partnerTaxNumberDiffers(const PartnerDetails& partner) {
    return detailDiffers(partner, &PartnerDetails::taxNumber, "die Steuernummer");
}

RuleDefinition partnerTaxOfficeNumberDiffers(const PartnerDetails& partner) {
    return detailDiffers(partner, &PartnerDetails::taxOfficeNumber, "die Finanzamtsnummer");
}

RuleDefinition partnerIdentificationNumberDiffers(const PartnerDetails& partner) {
    return detailDiffers(partner, &PartnerDetails::identificationNumber, "die Identifikationsnummer");
}

}  // namespace kalvo_77_2017
