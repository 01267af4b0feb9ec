/*
 * Declares the format for numbers and amounts of money, which answers the calls of
 * IFormatDefinition for checking, converting, comparing and the null value from one ZahlFormat
 * record fixed at construction.
 */
#pragma once

#include "runtime/core/formats/format_definition.h"
#include "runtime/core/formats/format_records.h"

namespace durvanrules_39_0 {

/// Numbers and amounts of money: the field types "Zahl", "GeldBetragMitCent" and "GeldBetragOhneCent".
class FormatDefinitionZahl final : public IFormatDefinition {
public:
    explicit FormatDefinitionZahl(const ZahlFormat& format);

    bool isVorzeichenErlaubt() const { return format_.vorzeichen; }

    PruefErgebnis pruefeFormat(const PruefInformation& info, const IMetaDataValidierung& validierung) const override;
    std::string konvertiere(std::string_view wert, const DarstellungsInformationIntern& darstellung,
                            bool nachDarstellung, const IDefdatenSteuernummer* steuernummerDaten) const override;
    int vergleiche(std::string_view a, std::string_view b) const override;
    std::string getNullwert(const IMetaDataValidierung& validierung,
                            const DarstellungsInformation* darstellung) const override;

private:
    // Held by value, so the record given to the constructor need not outlive this object.
    ZahlFormat format_;
};

}  // namespace durvanrules_39_0
