/*
 * Presents one field through keys without copying its record: the object holds two references and
 * a table that is filled on demand. Plain queries go through getWert and those with parameters
 * through getWertParams, which hands checks and lengths to private helpers.
 */
#pragma once

#include <string>
#include <string_view>

#include "runtime/core/api/meta_datenart.h"
#include "runtime/core/api/meta_feld.h"
#include "runtime/core/facades/meta_entity.h"

namespace durvanrules_39_0 {

/// A field's record, seen through keys. Both the data kind and the record must outlive it.
class MetaFeld : public IMetaFeld {
public:
    MetaFeld(const IMetaDatenartVZApp& datenart, const FieldRecord& record) : datenart_(datenart), record_(record) {}

    const MetaKeySet& getErlaubteSchluessel() const override;
    // The name comes from the table and not directly from the record, so this call may be the one
    // that builds it.
    const std::string& getName() const override { return get(KEY_Name); }
    const boost::any& getWert(std::string_view key) const override;

    const FieldRecord& getRecord() const override { return record_; }
    boost::any getWertParams(std::string_view key, const MetaParams& params) const override;
    const SbKz& getSbKz(const Indexes& indexes, std::string_view indexFieldValue) const override;
    std::string konvertiereWert(const std::string& value, const DarstellungsInformation* darstellung,
                                bool nachDarstellung, const IDefdatenSteuernummer* steuernummerDaten) const override;

    const IFormatDefinition* getFormatDefinition() const { return record_.format; }
    /// The container of the field's form part.
    const IMetaContainer* getWurzelContainer() const;

private:
    MetaEntity makeValues() const;
    boost::any validiere(const MetaParams& params) const;
    boost::any getLaenge(std::string_view key, const MetaParams& params) const;

    const IMetaDatenartVZApp& datenart_;
    const FieldRecord& record_;
    // Filled through a builder that getWert passes in. The constructor thus only binds references,
    // and the data kind may still be incomplete at that point.
    LazyMetaEntity values_;
};

}  // namespace durvanrules_39_0
