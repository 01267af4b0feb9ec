/*
 * Checks the details of the partner in the Anlagen SE and ER, and the answer on land disposals.
 * The SE rules here ask whether the partner's name and tax office number are missing; the ER rules
 * also look for details that differ.
 */
#include "rules/frame/rule_language.h"
#include "rules/shapes/land_disposals.h"
#include "rules/shapes/partner.h"

namespace kalvo_77_2017 {
namespace {

// Two rules rely on this answer: one demands it as soon as an Anlage SE exists, the other reports
// a "NEIN" that entries in the Anlage AVSE contradict.
constexpr Field landDisposedOf = 6300005;

}  // namespace

RULE(SE_631010, partnerNameMissing(sePartner))
RULE(SE_631015, partnerTaxOfficeNumberMissing(sePartner))

RULE(
    SE_631020, exists(FormPart::SE) && noneFilled(landDisposedOf),
    "Wird eine Anlage SE für einen Beteiligten erklärt, muss angegeben werden, ob im Kalenderjahr/Wirtschaftsjahr Grundstücke/grundstücksgleiche Rechte aus dem Sonderbetriebsvermögen entnommen oder veräußert wurden.")

RULE(
    SE_631025, landDisposalsDenied(landDisposedOf, avse),
    "Es wurde eine Eintragung mit Wert ungleich 0 zu einem Abgang bei Grundstücken/grundstücksgleichen Rechten in der Anlage AVSE getätigt. Dies widerspricht der Eintragung \"NEIN\" in der Anlage SE bei der Frage, ob im Kalenderjahr/Wirtschaftsjahr Grundstücke/grundstücksgleiche Rechte entnommen oder veräußert wurden.")

RULE(ER_661010, partnerNameMissing(erPartner))
RULE(ER_661015, partnerTaxOfficeNumberMissing(erPartner))

RULE(ER_661011, partnerNameDiffers(erPartner))
RULE(ER_661016, partnerTaxNumberDiffers(erPartner))
RULE(ER_661017, partnerTaxOfficeNumberDiffers(erPartner))
RULE(ER_661018, partnerIdentificationNumberDiffers(erPartner))

}  // namespace kalvo_77_2017
