#pragma once

#include "runtime/core/formats/format_definition.h"
#include "runtime/core/formats/format_records.h"

namespace durvanrules_39_0 {

/// A field that holds its text for yes, or nothing.
class FormatDefinitionJa final : public IFormatDefinition {
public:
    explicit FormatDefinitionJa(const JaFormat& format);

    PruefErgebnis pruefeFormat(const PruefInformation& info, const IMetaDataValidierung& validierung) const override;
    std::string konvertiere(std::string_view wert, const DarstellungsInformationIntern& darstellung,
                            bool nachDarstellung, const IDefdatenSteuernummer* steuernummerDaten) const override;
    int vergleiche(std::string_view a, std::string_view b) const override;

private:
    JaFormat format_;
};

/// A field that holds its text for yes or its text for no. Yes sorts first.
class FormatDefinitionJaNein final : public IFormatDefinition {
public:
    explicit FormatDefinitionJaNein(const JaNeinFormat& format);

    PruefErgebnis pruefeFormat(const PruefInformation& info, const IMetaDataValidierung& validierung) const override;
    std::string konvertiere(std::string_view wert, const DarstellungsInformationIntern& darstellung,
                            bool nachDarstellung, const IDefdatenSteuernummer* steuernummerDaten) const override;
    int vergleiche(std::string_view a, std::string_view b) const override;

private:
    JaNeinFormat format_;
};

}  // namespace durvanrules_39_0
