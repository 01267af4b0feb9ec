#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/api/meta_datenart.h"
#include "runtime/core/facades/meta_entity.h"
#include "runtime/core/meta/meta_data_validierung_intern.h"

namespace durvanrules_39_0 {

class IZuordnungsQuelle;

/// The meta data of a data kind, built from a rule set's tables. Whoever builds it calls the setters before anyone
/// else sees it; from then on it never changes, and threads may share it.
class MetaDatenartVZApp : public IMetaDatenartVZApp {
public:
    /// Throws std::invalid_argument for tables that do not fit together, and std::out_of_range for a year of date
    /// completion outside the calendar.
    MetaDatenartVZApp(const MetaDatenartBeschreibung& description, const MetaTables& tables);

    /// Without the take-over keys that do not apply to this data kind.
    const MetaKeySet& getErlaubteSchluessel() const override { return exposedKeys_; }
    const std::string& getName() const override { return name_; }
    const boost::any& getWert(std::string_view key) const override;
    boost::any getWertParams(std::string_view key, const MetaParams& params) const override;

    const IMetaDataValidierung& getMetaDataValidierung() const override { return typed_; }
    IMetaDataValidierung& getMetaDataValidierung() { return typed_; }

    void setXMLReader(std::unique_ptr<const IXMLReader> reader);
    void setXMLWriter(std::unique_ptr<const IXMLWriter> writer);
    void setAdditivPflichtfelder(const std::vector<MetaLokalePflichtInfo>& records);
    /// Links a source data kind to its take-over and to the target of that; both must outlive it.
    void setZuordnungsQuelle(const IZuordnungsQuelle& quelle, const IMetaDatenartVZApp& zielDatenart);

private:
    /// For the keys that only a source data kind answers, and only once it is linked to a take-over.
    const IZuordnungsQuelle& requireSourceLink(std::string_view key) const;
    const IMetaFeld* findFeld(std::string_view name) const;

    std::string name_;
    MetaKeySet exposedKeys_;
    MetaEntity values_;
    MetaDataValidierungIntern typed_;
    std::unique_ptr<const IXMLReader> xmlReader_;
    std::unique_ptr<const IXMLWriter> xmlWriter_;
    const IZuordnungsQuelle* sourceLink_ = nullptr;
};

}  // namespace durvanrules_39_0
