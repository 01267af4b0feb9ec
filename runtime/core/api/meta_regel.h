#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "runtime/core/api/meta_entity.h"

namespace durvanrules_39_0 {

class IMetaFeld;
class RtInternalIdentifier;

/// The meta data of a plausibility rule.
class IMetaRegel : public IMetaEntity {
public:
    static constexpr MetaKey<std::string> KEY_Fehlercode{"Fehlercode"};
    static constexpr MetaKey<std::string> KEY_Fehlertext{"Fehlertext"};
    static constexpr MetaKey<std::string> KEY_Regelart{"Regelart"};
    /// The fields that the rule reads, under the empty text.
    static constexpr MetaKey<std::map<std::string, std::vector<const IMetaFeld*>>> KEY_RefFelder{"RefFelder"};
    static constexpr MetaKey<std::set<const RtInternalIdentifier*>> KEY_ReferenzierteFeldIdentifierIntern{
        "ReferenzierteFeldIdentifierIntern"};
    /// The field that the rule reports; null when the data kind has none of that name.
    static constexpr MetaKey<const IMetaFeld*> KEY_Fehlerfeld{"Fehlerfeld"};
    /// Allowed, but never with a value.
    static constexpr std::string_view KEY_Container = "Container";
    static constexpr std::string_view KEY_RefVordrucke = "RefVordrucke";
    static constexpr std::string_view KEY_RefIdentifier = "RefIdentifier";

    /// A copy of `getWert(key)`: no key of a rule takes parameters.
    boost::any getWertParams(std::string_view key, const MetaParams& /*params*/) const { return getWert(key); }
};

}  // namespace durvanrules_39_0
