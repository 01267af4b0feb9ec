#pragma once

#include <boost/date_time/posix_time/ptime.hpp>

#include "runtime/core/formats/datums_text.h"
#include "runtime/core/formats/format_definition.h"
#include "runtime/core/formats/format_records.h"
#include "runtime/fieldtypes/formal_text.h"

namespace durvanrules_39_0 {

/// A date, which may lack its year or be only partly known.
class FormatDefinitionDatum : public IFormatDefinition {
public:
    explicit FormatDefinitionDatum(const DatumFormat& format);

    /// The pattern of the internal form, such as "dd.MM.yyyy".
    std::string_view getDatumsFormat() const { return format_.muster; }
    /// The placeholder that stands for the required format in this format's messages.
    virtual std::string_view getFormatPlatzhalter() const { return "<dateFormat>"; }
    bool istTeilbekanntErlaubt() const { return format_.teilBekanntArt != TeilBekanntArt::Bekannt; }

    /// The first or the last day that a value in internal form may stand for, in `jahr` if it has no year of its own;
    /// not-a-date-time if it does not parse.
    boost::posix_time::ptime getZeitpunkt(std::string_view wert, int jahr,
                                          DatumsErgaenzung ergaenzung = DatumsErgaenzung::Anfang) const;

    PruefErgebnis pruefeFormat(const PruefInformation& info, const IMetaDataValidierung& validierung) const override;
    std::string konvertiere(std::string_view wert, const DarstellungsInformationIntern& darstellung,
                            bool nachDarstellung, const IDefdatenSteuernummer* steuernummerDaten) const override;
    int vergleiche(std::string_view a, std::string_view b) const override;

protected:
    /// `gesamtMuster` is the pattern of a whole value, `format` describes each date in it.
    FormatDefinitionDatum(FormatTyp typ, std::string_view feldtyp, const DatumFormat& format,
                          std::string_view gesamtMuster);

    bool istZuFrueh(const boost::posix_time::ptime& zeitpunkt) const;

    /// Reports an error whose text names the required format, here given as a pattern.
    PruefErgebnis reportMitFormat(std::string_view key, FormalText nummer, std::string_view muster,
                                  const PruefInformation& info) const;

private:
    DatumFormat format_;
};

}  // namespace durvanrules_39_0
