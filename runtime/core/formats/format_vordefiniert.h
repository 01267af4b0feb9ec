#pragma once

#include "runtime/core/formats/format_definition.h"
#include "runtime/core/formats/format_records.h"

namespace durvanrules_39_0 {

/// A value of a predefined type, such as a tax number. An unknown type makes the first check throw std::runtime_error.
class FormatDefinitionVordefiniert final : public IFormatDefinition {
public:
    explicit FormatDefinitionVordefiniert(const VordefiniertFormat& format);

    PruefErgebnis pruefeFormat(const PruefInformation& info, const IMetaDataValidierung& validierung) const override;
    std::string konvertiere(std::string_view wert, const DarstellungsInformationIntern& darstellung,
                            bool nachDarstellung, const IDefdatenSteuernummer* steuernummerDaten) const override;
    int vergleiche(std::string_view a, std::string_view b) const override;

private:
    bool zeigtOberflaechenform(const DarstellungsInformationIntern& darstellung) const;

    VordefiniertFormat format_;
};

}  // namespace durvanrules_39_0
