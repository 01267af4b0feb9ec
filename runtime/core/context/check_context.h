#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "runtime/core/api/applikations_bed.h"
#include "runtime/core/api/meta_data_validierung.h"
#include "runtime/core/context/data_extent.h"
#include "runtime/core/context/index_registry.h"
#include "runtime/core/context/relevance.h"
#include "runtime/core/context/semantic_key_table.h"
#include "runtime/core/context/usb_numbering.h"
#include "runtime/core/context/value_store.h"
#include "runtime/core/ident/external_identifier.h"

namespace durvanrules_39_0 {

class DarstellungsInformationIntern;
struct ValidierungsModus;

/// The indexed picture of one data block during one run, on one thread. The formal check fills it and ends with
/// `finishInvalid`; from then on the rules ask it.
///
/// Inside, fields go by their unique names and sub-areas by their new numbers; `toExternal` translates back.
/// All that it is given by reference must outlive it, and the texts that it hands out live as long as it does.
class CheckContext final : public ITextSource {
public:
    CheckContext(const IMetaDataValidierung& meta, const ValidierungsModus& modus,
                 const DarstellungsInformationIntern& darstellung);

    const IMetaDataValidierung& getMetaData() const { return meta_; }
    const ValidierungsModus& getModus() const { return modus_; }
    const DarstellungsInformationIntern& getDarstellung() const { return darstellung_; }

    void setDaten(const IDaten& daten) { daten_ = &daten; }
    /// Requires `setDaten`.
    const IDaten& getDaten() const { return *daten_; }

    void setApplikationsBedingungen(const ApplikationsBedingungen& conditions) { conditions_ = conditions; }
    /// Null for an unknown name.
    IApplikationsBed* getApplikationsBedingung(const std::string& name) const;

    void setGeaenderteFelder(const IdentifierSet& fields) { changedFields_ = fields; }
    const IdentifierSet& getGeaenderteFelder() const { return changedFields_; }

    /// Registers a value that passed the formal check, at a renumbered position. The first value there stays.
    void registerValue(const FieldRecord& field, const LevelIndexes& position, std::string_view wert,
                       std::string_view konvertiert);
    void registerValue(const RtInternalIdentifier& id, std::string_view wert, std::string_view konvertiert);

    /// Remembers a value that failed the formal check, for `finishInvalid`.
    void recordInvalidValue(const IIdentifier& field);

    /// Remembers the first identifier of each name that the meta data does not know.
    void recordUnknown(const IIdentifier& field) { unknownFields_.try_emplace(field.getName(), field); }
    const std::map<std::string, RtExternalIdentifier>& getUnknownFields() const { return unknownFields_; }

    /// Gives index fields that were left out their default values. A partial check marks them invalid instead.
    void addDefaultIndexValues();

    /// Marks the recorded failures at their renumbered positions and makes the context ready for questions.
    void finishInvalid();

    /// The record of a field by its unique name. Any other name, such as a container's path, gets a stand-in without
    /// format and `metaFeld`.
    const FieldRecord& recordOf(std::string_view name) const;

    /// The row that `id` resolves to; null when nothing is stored there.
    const StoredRow* findRow(const RtInternalIdentifier& id) const;
    bool hasValue(const RtInternalIdentifier& id) const;

    /// The value as it was given; empty when there is none.
    std::string_view getValue(const RtInternalIdentifier& id) const;

    /// The value in the declaration's own form or, for an `id` with an attribut, that category of it; empty for none.
    std::string_view getConvertedValue(const RtInternalIdentifier& id) const;

    /// Whether the value failed the formal check or, when `strict`, `id` is a container with such a value in it.
    bool isInvalid(const RtInternalIdentifier& id, bool strict) const;
    bool isInvalidIndexField(const RtInternalIdentifier& id) const { return semanticKeys_.isInvalidIndexField(id); }

    /// The fields that failed the formal check, as they were reported.
    IdentifierSet getInvalidExternal() const { return toIdentifierSet(invalidExternal_); }

    /// The highest sub-area in which one of the form parts, named without "/", holds a value; 0 when there is none.
    Index getMaxOccurrence(std::span<const std::string_view> names) const { return extent_.getMaxOccurrence(names); }

    /// How many sub-areas the data block has.
    Index getOccurrenceCount() const;

    /// The key that a semantic part stands for: its text, or the value of its field.
    std::string_view semanticKeyOf(const SemanticIndexSpec& spec) const;

    /// `id` with the instance that its semantic key names, or `unresolvedIndex`, in place of its semantic part.
    RtInternalIdentifier resolve(const RtInternalIdentifier& id) const;

    /// `id` with the new number of its sub-area, which is handed out now if it has none yet.
    RtInternalIdentifier renumber(RtInternalIdentifier id);

    /// `id` as findings name it. Throws std::invalid_argument when the meta data does not know it.
    RtExternalIdentifier toExternal(const RtInternalIdentifier& id) const;

    /// The index field that carries the semantic key of `id`. Throws std::out_of_range when there is none.
    RtInternalIdentifier indexFieldIdentifier(const RtInternalIdentifier& id) const;

    /// The instance of a form part that carries the semantic key, or `unresolvedIndex`.
    Index findSemanticIndex(std::string_view formPart, std::string_view key) const;

    std::vector<std::string> semanticKeysAt(const std::vector<std::string>& containerPaths,
                                            const LevelIndexes& position) const override;

    const ValueStore& getValues() const { return values_; }
    const DataExtent& getExtent() const { return extent_; }
    const UsbNumbering& getUsbNumbering() const { return usbNumbering_; }
    UsbNumbering& getUsbNumbering() { return usbNumbering_; }
    const Relevance& getRelevance() const { return relevance_; }
    Relevance& getRelevance() { return relevance_; }

    /// Built on first use.
    const IndexRegistry& getIndexRegistry() const;

private:
    void markInvalid(const RtInternalIdentifier& id);
    void markInvalidReported(const RtInternalIdentifier& id);

    const IMetaDataValidierung& meta_;
    const ValidierungsModus& modus_;
    const DarstellungsInformationIntern& darstellung_;
    const bool hasIndexFields_;

    const IDaten* daten_ = nullptr;
    ApplikationsBedingungen conditions_;
    IdentifierSet changedFields_;

    ValueStore values_;
    DataExtent extent_;
    UsbNumbering usbNumbering_;
    SemanticKeyTable semanticKeys_;
    Relevance relevance_;
    std::set<RtExternalIdentifier> invalidExternal_;
    std::unordered_set<RtInternalIdentifier> invalidAncestors_;
    std::map<std::string, RtExternalIdentifier> unknownFields_;

    mutable std::map<std::string, FieldRecord, std::less<>> standIns_;
    mutable std::optional<IndexRegistry> indexRegistry_;
};

}  // namespace durvanrules_39_0
