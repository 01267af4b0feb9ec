#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/api/meta_zuordnung.h"
#include "runtime/core/facades/meta_entity.h"

namespace durvanrules_39_0 {

class MetaZuordnung final : public IMetaZuordnung {
public:
    /// Keeps clones of the identifiers.
    MetaZuordnung(Quelleinheit quellen, Zieleinheit ziele, bool benutzerEntscheidet, Index gruppenId);

    const MetaKeySet& getErlaubteSchluessel() const override { return values_.getErlaubteSchluessel(); }
    const std::string& getName() const override { return values_.getName(); }
    const boost::any& getWert(std::string_view key) const override { return values_.getWert(key); }

private:
    void replaceByClones(std::vector<PIIdentifier>& identifiers);

    std::vector<std::unique_ptr<IIdentifier>> clones_;
    MetaEntity values_;
};

/// Mappings that are not yet the caller's.
using OwnedZuordnungen = std::vector<std::vector<std::unique_ptr<MetaZuordnung>>>;

/// Gives up the mappings, as `MetaZuordnungen`.
boost::any handOver(OwnedZuordnungen owned);

}  // namespace durvanrules_39_0
