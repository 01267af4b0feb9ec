/*
 * Stores and finds an entity's values under keys checked against a shared key set. Only allowed
 * keys get into the map, so a read checks the key only after a miss.
 */
#include "runtime/core/facades/meta_entity.h"

namespace durvanrules_39_0 {

const std::string& MetaEntity::getName() const {
    static const std::string name = "MetaEntity";
    return name;
}

const boost::any& MetaEntity::getWert(std::string_view key) const {
    if (const auto found = values_.find(key); found != values_.end()) {
        return found->second;
    }
    requireAllowed(key);
    // Static, because the caller gets a reference that must outlast this call.
    static const boost::any noValue;
    return noValue;
}

void MetaEntity::setWert(std::string_view key, boost::any value) {
    // The map holds views, so the key has to be the string in the allowed set; the caller's own
    // text may be gone after the call.
    values_.insert_or_assign(requireAllowed(key), std::move(value));
}

const std::string& MetaEntity::requireAllowed(std::string_view key) const {
    const auto found = allowedKeys_.find(key);
    if (found == allowedKeys_.end()) {
        throw SchluesselNichtDefiniertException(key, this);
    }
    return *found;
}

}  // namespace durvanrules_39_0
