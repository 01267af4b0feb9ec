#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/api/meta_container.h"
#include "runtime/core/api/meta_tables.h"
#include "runtime/core/facades/meta_entity.h"

namespace durvanrules_39_0 {

/// A container, built from its record. It owns nothing that is added to it, and must be complete before the first
/// call of `getWert`.
class MetaContainer final : public IMetaContainer {
public:
    /// `parent` is null for a form part.
    MetaContainer(const MetaContainerBeschreibung& record, const MetaContainer* parent);

    const MetaKeySet& getErlaubteSchluessel() const override;
    const std::string& getName() const override { return get(KEY_Name); }
    const boost::any& getWert(std::string_view key) const override;

    const Indexes& getMaxIndices() const { return maxIndices_; }

    void addContainer(const IMetaContainer& child) { children_.push_back(&child); }
    void addRegel(const IMetaRegel& rule) { rules_.push_back(&rule); }
    /// The field also becomes an index field when the record lists its name or its path.
    void addFeld(const IMetaFeld& field);
    void setUSBIndexFeld(const IMetaFeld& field) { usbIndexField_ = &field; }

private:
    MetaEntity makeValues() const;

    MetaContainerBeschreibung record_;
    Indexes maxIndices_;
    std::vector<std::string> indexFieldNames_;
    std::vector<const IMetaContainer*> children_;
    std::vector<const IMetaFeld*> fields_;
    std::vector<const IMetaFeld*> indexFields_;
    std::vector<const IMetaRegel*> rules_;
    const IMetaFeld* usbIndexField_ = nullptr;
    LazyMetaEntity values_;
};

}  // namespace durvanrules_39_0
