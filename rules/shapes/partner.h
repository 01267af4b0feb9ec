#pragma once

#include "rules/frame/language/field.h"
#include "rules/frame/language/form_part.h"
#include "rules/frame/language/rule_definition.h"

namespace kalvo_77_2017 {

/// The details that name the partner at the head of each annex that is filed for one.
struct PartnerDetails {
    FormPart annex;
    Field name;
    Field taxNumber;
    Field taxOfficeNumber;
    Field identificationNumber;
};

inline constexpr PartnerDetails sePartner{FormPart::SE, 6300001, 6300002, 6300003, 6300004};
inline constexpr PartnerDetails avsePartner{FormPart::AVSE, 6500001, 6500002, 6500003, 6500004};
inline constexpr PartnerDetails erPartner{FormPart::ER, 6600001, 6600002, 6600003, 6600004};

/// The annex is filed without the detail.
RuleDefinition partnerNameMissing(const PartnerDetails& partner);
RuleDefinition partnerTaxOfficeNumberMissing(const PartnerDetails& partner);

/// The annex gives the detail otherwise than the same partner's Anlage SE.
RuleDefinition partnerNameDiffers(const PartnerDetails& partner);
RuleDefinition partnerTaxNumberDiffers(const PartnerDetails& partner);
RuleDefinition partnerTaxOfficeNumberDiffers(const PartnerDetails& partner);
RuleDefinition partnerIdentificationNumberDiffers(const PartnerDetails& partner);

}  // namespace kalvo_77_2017
