#pragma once

#include <atomic>
#include <map>
#include <string>

#include "runtime/core/formats/format_definition.h"
#include "runtime/core/formats/format_records.h"

namespace durvanrules_39_0 {

class Pattern;

/// Texts: the field types "String", "Enumeration" and "NichtAbgeschlosseneEnumeration".
class FormatDefinitionString final : public IFormatDefinition {
public:
    /// By category name, what an enumeration value stands for.
    using KategorieWerte = std::map<std::string, std::string>;
    /// By enumeration value; the type of the attribute "EnumerationCategoryValues".
    using Kategorien = std::map<std::string, KategorieWerte>;

    explicit FormatDefinitionString(const StringFormat& format);
    explicit FormatDefinitionString(const EnumerationFormat& format);
    explicit FormatDefinitionString(const OffeneEnumerationFormat& format);

    /// Whether this is a closed enumeration.
    bool isEnumeration() const { return enumeration_; }
    bool isNoValueValidation() const { return format_.noValueValidation; }
    int getAngezeigteMinLaenge() const { return format_.angezeigteMinLaenge; }
    int getAngezeigteMaxLaenge() const { return format_.angezeigteMaxLaenge; }

    bool hatKategorieWerte(const std::string& wert) const { return kategorien_.contains(wert); }
    /// Requires `hatKategorieWerte(wert)`.
    const KategorieWerte& getKategorieWerte(const std::string& wert) const { return kategorien_.at(wert); }

    PruefErgebnis pruefeFormat(const PruefInformation& info, const IMetaDataValidierung& validierung) const override;
    std::string konvertiere(std::string_view wert, const DarstellungsInformationIntern& darstellung,
                            bool nachDarstellung, const IDefdatenSteuernummer* steuernummerDaten) const override;
    int vergleiche(std::string_view a, std::string_view b) const override;

private:
    FormatDefinitionString(std::string_view feldtyp, const StringFormat& format, std::string_view sValue);

    bool zeigtOberflaechenwerte(const DarstellungsInformationIntern& darstellung) const;
    bool istErlaubt(const PruefInformation& info) const;
    const Pattern& pattern() const;

    StringFormat format_;
    bool enumeration_ = false;
    bool hatOberflaechenwerte_ = false;
    std::span<const EnumerationsWert> werte_;
    Kategorien kategorien_;
    mutable std::atomic<const Pattern*> pattern_ = nullptr;  ///< Into the pattern cache, from the first check on.
};

}  // namespace durvanrules_39_0
