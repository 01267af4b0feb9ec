/*
 * Keeps a format's attributes in a map: constructors fill it through setWert, and getWert looks
 * keys up without adding any.
 */
#include "runtime/core/formats/format_definition.h"

#include "runtime/core/api/meta_feld.h"

namespace durvanrules_39_0 {

IFormatDefinition::IFormatDefinition(FormatTyp typ, std::string_view feldtyp) : typ_(typ), feldtyp_(feldtyp) {
    setWert(IMetaFeld::KEY_Feldtyp, std::string(feldtyp));
}

const boost::any& IFormatDefinition::getWert(std::string_view key) const {
    // Static because the result is a reference, which must stay valid after a lookup that finds
    // nothing.
    static const boost::any none;
    const auto entry = attribute_.find(key);
    return entry == attribute_.end() ? none : entry->second;
}

std::string IFormatDefinition::getNullwert(const IMetaDataValidierung&, const DarstellungsInformation*) const {
    return {};
}

void IFormatDefinition::setLaengen(int minLaenge, int maxLaenge) {
    setWert(IMetaFeld::KEY_MinLaenge, minLaenge);
    setWert(IMetaFeld::KEY_MaxLaenge, maxLaenge);
}

}  // namespace durvanrules_39_0
