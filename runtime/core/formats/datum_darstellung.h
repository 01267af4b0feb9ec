#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/api/darstellungs_information.h"
#include "runtime/core/formats/datums_muster.h"
#include "runtime/core/formats/format_records.h"

namespace durvanrules_39_0 {

/// The checked date options of a `DarstellungsInformation`, and the conversions between a field's own pattern
/// (`muster`) and the display form. The conversions expect valid dates and throw std::out_of_range for others.
class DatumDarstellung {
public:
    /// `vz` is the year of dates without one. Throws `UngueltigeDarstellungsInformationException`.
    DatumDarstellung(const DarstellungsInformation& darstellung, int vz);

    int getVZ() const { return vz_; }

    /// The separator of a displayed range whose field uses `standard`.
    std::string_view getBereichTrenner(std::string_view standard) const;

    std::string getDarstellungsMuster(std::string_view muster) const;

    /// Whether dates of that pattern are displayed as "24.12.", where the final point is optional.
    bool istTagMonatMitPunkt(std::string_view muster) const;

    /// With `teilbekannt`, parts written as zeros stay zeros.
    std::string zurDarstellung(std::string_view wert, std::string_view muster, bool teilbekannt, int jahr) const;
    std::string ausDarstellung(std::string_view wert, std::string_view muster, bool teilbekannt, int jahr) const;

    std::string zurDarstellungBereich(std::string_view wert, std::string_view muster, std::string_view eigenerTrenner,
                                      JahresModus modus) const;
    std::string ausDarstellungBereich(std::string_view wert, std::string_view muster, std::string_view eigenerTrenner,
                                      JahresModus modus) const;

    int getMinDarstellungsLaenge(std::string_view muster) const;
    int getMaxDarstellungsLaenge(std::string_view muster) const;
    int getMinDarstellungsLaengeBereich(std::string_view muster, std::string_view eigenerTrenner) const;
    int getMaxDarstellungsLaengeBereich(std::string_view muster, std::string_view eigenerTrenner) const;

private:
    struct BereichsForm {
        std::string_view muster;
        std::string_view trenner;
    };

    void pruefeTrenner() const;
    std::string schreibeBereichUm(std::string_view wert, BereichsForm von, BereichsForm nach, JahresModus modus) const;

    // These three are given together or not at all.
    std::optional<std::string> datumTrenner_;
    std::optional<std::string> bereichTrenner_;
    std::vector<DatumsBestandteil> reihenfolge_;
    bool nullenOptional_ = false;
    int vz_;
};

}  // namespace durvanrules_39_0
