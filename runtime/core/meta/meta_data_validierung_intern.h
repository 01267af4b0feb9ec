#pragma once

#include <deque>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/core/api/meta_data_validierung.h"
#include "runtime/core/api/meta_datenart.h"
#include "runtime/core/meta/field_index.h"
#include "runtime/core/meta/meta_container.h"
#include "runtime/core/meta/meta_feld.h"
#include "runtime/core/meta/meta_regel.h"

namespace durvanrules_39_0 {

/// The tables of a rule set. Only what their records point to must outlive the meta data.
struct MetaTables {
    std::span<const MetaContainerBeschreibung> containers{};  ///< Every parent before its children.
    std::span<const FieldTable> fields{};
    std::span<const MetaRegelBeschreibung> rules{};
};

/// Builds and owns the containers, fields and rules of a data kind, and finds them again.
class MetaDataValidierungIntern final : public IMetaDataValidierung {
public:
    /// `datenart` owns this object and is not asked anything yet. Throws std::invalid_argument when a record lies in
    /// no container, a field has no format, or a field's name or path occurs twice.
    MetaDataValidierungIntern(const IMetaDatenartVZApp& datenart, const MetaDatenartBeschreibung& description,
                              const MetaTables& tables);
    MetaDataValidierungIntern(const MetaDataValidierungIntern&) = delete;
    MetaDataValidierungIntern& operator=(const MetaDataValidierungIntern&) = delete;
    ~MetaDataValidierungIntern() override;

    std::span<const FieldRecord> getFields() const override { return records_; }
    const FieldRecord* findField(std::string_view name) const override;
    std::span<const FormPartRecord> getFormParts() const override { return formParts_; }
    const FormPartRecord* findFormPart(std::string_view nameOrPath) const override;
    const IMetaContainer* findContainer(std::string_view path) const override;
    const std::vector<const IMetaContainer*>& getTopLevelContainers() const { return topLevelContainers_; }
    /// Null when there is no such rule.
    const IMetaRegel* findRegel(std::string_view pathOrName) const;
    const std::set<const RtInternalIdentifier*>& getReferenzierteFeldIdentifier(
        std::string_view rulePathOrName) const override;

    void setErlaubteZeichen(const PermittedCharacters& characters) override { characters_ = characters; }
    const PermittedCharacters& getErlaubteZeichen() const override { return characters_; }

    const std::string& getAnwendung() const override { return datenart_.get(IMetaDatenartVZApp::KEY_Anwendung); }
    const std::string& getDatenart() const override { return datenart_.get(IMetaDatenartVZApp::KEY_Datenart); }
    const std::string& getVersion() const override { return datenart_.get(IMetaDatenartVZApp::KEY_Version); }
    const std::string& getVZ() const override { return datenart_.get(IMetaDatenartVZApp::KEY_VZ); }
    const std::string& getAppVersion() const override { return datenart_.get(IMetaDatenartVZApp::KEY_AppVersion); }
    const SortInfo& getSortInfo() const override { return datenart_.get(IMetaDatenartVZApp::KEY_SortInfo); }
    const boost::posix_time::ptime* getVZFuerDatumsErgaenzung() const override;
    bool isVZbasiert() const override { return description_.vzBasiert; }
    int getJahr() const override { return description_.vzBasiert ? description_.vz : yearWithoutVZ; }
    char getDezimaltrenner() const override { return description_.dezimaltrenner; }
    bool isQuelldatenart() const override { return description_.istQuelldatenart; }
    bool isFeldnamenEindeutig() const override { return description_.feldnamenEindeutig; }
    bool hasIndexFields() const override { return hasIndexFields_; }
    const std::vector<std::string>* getUSBIndexFeldNamen() const override { return &usbIndexFieldNames_; }

private:
    void addContainer(const MetaContainerBeschreibung& record);
    void addFields(const FieldTable& table);
    void addUsbIndexField(const MetaContainerBeschreibung& formPart);
    void addRule(const MetaRegelBeschreibung& record);
    MetaContainer& containerAt(std::string_view path);
    const IFormatDefinition& formatDefinition(const MetaFeldBeschreibung& field);

    const IMetaDatenartVZApp& datenart_;
    MetaDatenartBeschreibung description_;
    PermittedCharacters characters_;

    // The objects point to each other, so none of them ever moves.
    std::vector<FormPartRecord> formParts_;
    std::deque<MetaContainer> containers_;
    std::map<const FieldFormat*, std::unique_ptr<IFormatDefinition>> formats_;
    std::vector<FieldRecord> records_;
    std::deque<MetaFeld> fields_;
    std::deque<MetaRegel> rules_;

    std::vector<const IMetaContainer*> topLevelContainers_;
    std::unordered_map<std::string_view, MetaContainer*> containersByPath_;
    FieldIndex<&FieldRecord::uniqueName> fieldsByName_;
    FieldIndex<&FieldRecord::path> fieldsByPath_;
    std::map<std::string_view, const MetaRegel*> rulesByNameOrPath_;
    std::vector<std::string> usbIndexFieldNames_;
    bool hasIndexFields_ = false;
};

}  // namespace durvanrules_39_0
