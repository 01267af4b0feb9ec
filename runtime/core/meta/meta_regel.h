#pragma once

#include <list>
#include <string>
#include <string_view>

#include "runtime/core/api/meta_regel.h"
#include "runtime/core/api/meta_tables.h"
#include "runtime/core/facades/meta_entity.h"
#include "runtime/core/ident/internal_identifier.h"

namespace durvanrules_39_0 {

class IMetaDataValidierung;

/// A rule's meta data, built from its record. References to fields that `meta` does not have are left out.
class MetaRegel final : public IMetaRegel {
public:
    MetaRegel(const IMetaDataValidierung& meta, const MetaRegelBeschreibung& record);
    MetaRegel(const MetaRegel&) = delete;
    MetaRegel& operator=(const MetaRegel&) = delete;

    const MetaKeySet& getErlaubteSchluessel() const override { return values_.getErlaubteSchluessel(); }
    const std::string& getName() const override { return get(KEY_Name); }
    const boost::any& getWert(std::string_view key) const override { return values_.getWert(key); }

private:
    std::list<RtInternalIdentifier> references_;  ///< `values_` points to them.
    MetaEntity values_;
};

}  // namespace durvanrules_39_0
