#pragma once

#include "runtime/core/formats/format_datum.h"

namespace durvanrules_39_0 {

/// Two dates with a separator between them. Ranges sort by their start.
class FormatDefinitionDatumBereich final : public FormatDefinitionDatum {
public:
    explicit FormatDefinitionDatumBereich(const DatumBereichFormat& format);

    /// The separator of the internal form.
    std::string_view getBereichTrenner() const { return trenner_; }
    std::string_view getFormatPlatzhalter() const override { return "<timeIntervalFormat>"; }

    PruefErgebnis pruefeFormat(const PruefInformation& info, const IMetaDataValidierung& validierung) const override;
    std::string konvertiere(std::string_view wert, const DarstellungsInformationIntern& darstellung,
                            bool nachDarstellung, const IDefdatenSteuernummer* steuernummerDaten) const override;
    int vergleiche(std::string_view a, std::string_view b) const override;

private:
    std::string_view trenner_;
    JahresModus jahresModus_;
};

}  // namespace durvanrules_39_0
