/*
 * Checks, converts and compares values made of two dates with a separator between them. The check
 * uses the pattern and separator of the representation, splits the value, parses both dates and
 * then tests their order and the year 1900. Comparing uses the internal pattern and separator.
 * Date handling and error texts come from the base class, which is given the pattern of the whole
 * range for its lengths.
 */
#include "runtime/core/formats/format_datum_bereich.h"

#include <optional>
#include <stdexcept>

#include "runtime/core/api/meta_data_validierung.h"
#include "runtime/core/formats/darstellungs_information_intern.h"
#include "runtime/core/formats/datums_bereich.h"
#include "runtime/fieldtypes/error_keys.h"

namespace durvanrules_39_0 {
namespace {

using Keys = IFormaleFehlerConstants;

struct Zeitraum {
    boost::posix_time::ptime anfang;
    boost::posix_time::ptime ende;
};

// "dd.MM.yyyy" and "-" give "dd.MM.yyyy-dd.MM.yyyy", which the base class counts as 21 characters.
std::string bereichsMuster(std::string_view muster, std::string_view trenner) {
    return std::string(muster).append(trenner).append(muster);
}

std::optional<Zeitraum> parseBereich(std::string_view wert, std::string_view trenner, std::string_view muster,
                                     bool tagMonatMitPunkt, JahresModus modus, int jahr) {
    // A separator that occurs twice leaves open where the first date ends. An empty one is exempt:
    // it is found at the start and again at the end, so any value with text would be refused.
    if (!trenner.empty() && wert.find(trenner) != wert.rfind(trenner)) {
        return std::nullopt;
    }
    try {
        const auto [anfang, ende] = bildeBereichsTexte(wert, trenner, muster, tagMonatMitPunkt, modus, jahr);
        return Zeitraum{parseDatum(anfang), parseDatum(ende)};
    } catch (const std::runtime_error&) {
        // `parseDatum` reports its failures this way. Boost's calendar errors are no
        // std::runtime_error, hence the second handler.
        return std::nullopt;
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

}  // namespace

// The base class is set up before `trenner_`, so the separator has to come from `format` here.
FormatDefinitionDatumBereich::FormatDefinitionDatumBereich(const DatumBereichFormat& format)
    : FormatDefinitionDatum(FormatTyp::DatumBereich, "DatumBereich", {format.muster, format.jahrAb1900Pruefen},
                            bereichsMuster(format.muster, format.trenner)),
      trenner_(format.trenner),
      jahresModus_(format.jahresModus) {}

PruefErgebnis FormatDefinitionDatumBereich::pruefeFormat(const PruefInformation& info,
                                                         const IMetaDataValidierung& validierung) const {
    const DatumDarstellung& darstellung = info.darstellung.getDatumDarstellung();
    const std::string muster = darstellung.getDarstellungsMuster(getDatumsFormat());
    const std::string_view trenner = darstellung.getBereichTrenner(trenner_);
    // Errors name the form of the whole range, not of a single date.
    const auto report = [&](std::string_view key, FormalText nummer) {
        return reportMitFormat(key, nummer, bereichsMuster(muster, trenner), info);
    };

    // Tested apart from parsing so that a missing separator gets its own key, though the text is
    // the one for a wrong format.
    if (info.wert.find(trenner) == std::string_view::npos) {
        return report(Keys::datumBereichTrennerFehlt, FormalText::DatumBereichFormatFalsch);
    }
    const std::optional<Zeitraum> zeitraum = parseBereich(
        info.wert, trenner, muster, darstellung.istTagMonatMitPunkt(muster), jahresModus_, validierung.getJahr());
    if (!zeitraum) {
        return report(Keys::datumBereichFormatFalsch, FormalText::DatumBereichFormatFalsch);
    }
    // Equal dates pass, so a range may be a single day.
    if (zeitraum->ende < zeitraum->anfang) {
        return report(Keys::datumBereichNichtGueltig, FormalText::DatumBereichEndeVorAnfang);
    }
    // The end is no earlier than the start by now, so testing the start covers both.
    if (istZuFrueh(zeitraum->anfang)) {
        return report(Keys::datumBereichDatumFalsch, FormalText::DatumBereichVor1900);
    }
    return PruefErgebnis::Gueltig;
}

std::string FormatDefinitionDatumBereich::konvertiere(std::string_view wert,
                                                      const DarstellungsInformationIntern& darstellung,
                                                      bool nachDarstellung, const IDefdatenSteuernummer*) const {
    if (wert.empty() || darstellung.isLeer()) {
        return std::string(wert);
    }
    const DatumDarstellung& datum = darstellung.getDatumDarstellung();
    return nachDarstellung ? datum.zurDarstellungBereich(wert, getDatumsFormat(), trenner_, jahresModus_)
                           : datum.ausDarstellungBereich(wert, getDatumsFormat(), trenner_, jahresModus_);
}

int FormatDefinitionDatumBereich::vergleiche(std::string_view a, std::string_view b) const {
    // The start alone counts: two ranges that begin on the same day compare as equal, whatever
    // their ends.
    return FormatDefinitionDatum::vergleiche(teileBereich(a, trenner_).first, teileBereich(b, trenner_).first);
}

}  // namespace durvanrules_39_0
