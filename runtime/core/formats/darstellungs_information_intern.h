#pragma once

#include <string>
#include <string_view>

#include "runtime/core/api/darstellungs_information.h"
#include "runtime/core/formats/datum_darstellung.h"

namespace durvanrules_39_0 {

/// Display options, checked and completed with the data kind's own conventions. Immutable.
class DarstellungsInformationIntern {
public:
    /// Throws `UngueltigeDarstellungsInformationException` for options that are invalid or contradict each other.
    DarstellungsInformationIntern(char standardDezimalTrenner, const DarstellungsInformation& darstellung, int vz);

    /// Whether no option was given, so that the display form is the internal form.
    bool isLeer() const { return leer_; }

    const DatumDarstellung& getDatumDarstellung() const { return datum_; }

    /// The texts for yes and no, or `standard` where the options give none.
    std::string_view getWertWahr(std::string_view standard = DarstellungsInformation::absent) const;
    std::string_view getWertFalsch(std::string_view standard = DarstellungsInformation::absent) const;

    bool isKonvertiereSteuernummer() const { return konvertiereSteuernummer_; }
    bool isKonvertiereEnumerationen() const { return konvertiereEnumerationen_; }

    bool isDezimalTrennerAngegeben() const { return dezimalTrennerAngegeben_; }
    char getDezimalTrenner() const { return dezimalTrenner_; }
    char getStandardDezimalTrenner() const { return standardDezimalTrenner_; }
    bool isKommaTrenner() const { return dezimalTrenner_ != '.'; }

private:
    bool leer_;
    DatumDarstellung datum_;
    std::string wertWahr_;
    std::string wertFalsch_;
    bool konvertiereSteuernummer_;
    bool konvertiereEnumerationen_;
    bool dezimalTrennerAngegeben_ = false;
    char standardDezimalTrenner_;
    char dezimalTrenner_;
};

/// A decimal separator as a regular expression writes it; `komma` as `isKommaTrenner` answers it.
constexpr std::string_view dezimalTrennerRegex(bool komma) {
    return komma ? "," : "\\.";
}

}  // namespace durvanrules_39_0
