/*
 * Stores display options under key and qualifier and reads back the unqualified ones.
 */
#include "runtime/core/api/darstellungs_information.h"

#include <stdexcept>

namespace durvanrules_39_0 {

void DarstellungsInformation::setWert(std::string_view key, std::string_view qualifier, std::string_view value) {
    if (key.empty()) {
        throw std::runtime_error(
            "Ungueltiger (leerer) Schluessel fuer Darstellungsinformation (Schluessel = '', Wert = '" +
            std::string(value) + "')");
    }
    werte_[{std::string(key), std::string(qualifier)}] = value;
}

// A value set only under a qualifier reads as `absent`. The view points into the stored string, so
// setting the key again can invalidate it.
std::string_view DarstellungsInformation::getWert(std::string_view key) const {
    const auto entry = werte_.find({std::string(key), ""});
    return entry == werte_.end() ? absent : entry->second;
}

}  // namespace durvanrules_39_0
