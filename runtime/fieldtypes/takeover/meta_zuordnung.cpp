/*
 * Builds mappings that own what they point to, and passes finished mappings to a caller as raw
 * pointers. The constructor swaps the identifiers it is given for clones before it stores them
 * under their keys; `handOver` then ends the ownership by smart pointers.
 */
#include "runtime/fieldtypes/takeover/meta_zuordnung.h"

#include <utility>

namespace durvanrules_39_0 {
namespace {

const MetaKeySet& allowedKeys() {
    using Keys = IMetaZuordnung;
    static const MetaKeySet keys = keySet(Keys::KEY_Quelleinheit, Keys::KEY_Zieleinheit, Keys::KEY_BenutzerEntscheidet,
                                          Keys::KEY_GruppenIDFuerNaechsteFreie);
    return keys;
}

}  // namespace

MetaZuordnung::MetaZuordnung(Quelleinheit quellen, Zieleinheit ziele, bool benutzerEntscheidet, Index gruppenId)
    : values_(allowedKeys()) {
    // Cloning must come before the moves below, since the stored lists hold raw pointers.
    // Afterwards these point into `clones_`, so the caller's identifiers may go.
    replaceByClones(quellen);
    for (auto& ziel : ziele) {
        replaceByClones(ziel.first);
    }
    values_.set(KEY_Quelleinheit, std::move(quellen));
    values_.set(KEY_Zieleinheit, std::move(ziele));
    values_.set(KEY_BenutzerEntscheidet, benutzerEntscheidet);
    values_.set(KEY_GruppenIDFuerNaechsteFreie, gruppenId);
}

void MetaZuordnung::replaceByClones(std::vector<PIIdentifier>& identifiers) {
    for (PIIdentifier& identifier : identifiers) {
        // `clones_` may reallocate as it grows; that moves the owning pointers but not the clones,
        // so addresses taken earlier stay valid.
        identifier = clones_.emplace_back(identifier->clone()).get();
    }
}

boost::any handOver(OwnedZuordnungen owned) {
    boost::any answer = MetaZuordnungen(owned.size());
    auto& lists = boost::any_cast<MetaZuordnungen&>(answer);
    // All that can fail comes first, so that no mapping is ever without an owner.
    for (std::size_t i = 0; i < owned.size(); ++i) {
        lists[i].reserve(owned[i].size());
    }
    for (std::size_t i = 0; i < owned.size(); ++i) {
        for (std::unique_ptr<MetaZuordnung>& zuordnung : owned[i]) {
            // The space reserved above keeps `push_back` from allocating, so it cannot throw
            // between the release and the storing.
            lists[i].push_back(zuordnung.release());
        }
    }
    return answer;
}

}  // namespace durvanrules_39_0
