/*
 * Checks, converts and compares date values of a field. A check takes the value in the form that
 * the representation prescribes, completes it, settles unknown parts, and only then parses it
 * against the calendar. Comparing and `getZeitpunkt` work on the internal pattern instead. The
 * protected constructor and the helpers at the end also serve formats that hold more than one
 * date.
 */
#include "runtime/core/formats/format_datum.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "runtime/core/api/logger.h"
#include "runtime/core/api/meta_data_validierung.h"
#include "runtime/core/api/meta_feld.h"
#include "runtime/core/formats/darstellungs_information_intern.h"
#include "runtime/core/formats/formal_error.h"
#include "runtime/core/formats/teilbekanntes_datum.h"
#include "runtime/core/text/strings.h"

namespace durvanrules_39_0 {
namespace {

using boost::posix_time::ptime;

/// How messages write a pattern: "TT.MM.JJJJ" for "d.M.yyyy".
std::string lesbar(std::string_view muster) {
    // The order matters. "dd" shrinks to "d" before "d" grows to "TT", so both spellings end as
    // "TT"; "MM" and "M" work the same way. "a" comes last because the M in "AM/PM" would
    // otherwise be doubled.
    constexpr Placeholder steps[] = {{"dd", "d"}, {"d", "TT"}, {"MM", "M"}, {"y", "J"}, {"M", "MM"}, {"a", "AM/PM"}};
    std::string text(muster);
    for (const Placeholder& step : steps) {
        text = replaceAll(text, step.name, step.value);
    }
    return text;
}

}  // namespace

FormatDefinitionDatum::FormatDefinitionDatum(const DatumFormat& format)
    : FormatDefinitionDatum(FormatTyp::Datum, "Datum", format, format.muster) {
    // Indexed by the value of `teilBekanntArt`, so the order must follow that enumeration. A value
    // beyond the array sets no attribute.
    constexpr std::array arten = {"Bekannt", "TagOptional", "MonatOptional", "JahrOptional"};
    if (const auto art = static_cast<std::size_t>(format.teilBekanntArt); art < arten.size()) {
        setWert(IMetaFeld::KEY_TeilBekanntArt, arten[art]);
    }
}

FormatDefinitionDatum::FormatDefinitionDatum(FormatTyp typ, std::string_view feldtyp, const DatumFormat& format,
                                             std::string_view gesamtMuster)
    : IFormatDefinition(typ, feldtyp), format_(format) {
    // Quotes are part of the pattern but not of a value: "yyyy-MM-dd'T'HH:mm" has 18 characters
    // and gives a length of 16.
    const auto laenge = static_cast<int>(std::ssize(gesamtMuster) - std::ranges::count(gesamtMuster, '\''));
    setLaengen(laenge, laenge);
    setWert(IMetaFeld::KEY_Format, replaceChar(replaceChar(std::string(gesamtMuster), 'd', 'T'), 'y', 'J'));
}

ptime FormatDefinitionDatum::getZeitpunkt(std::string_view wert, int jahr, DatumsErgaenzung ergaenzung) const {
    DatumsText datum{std::string(wert), std::string(format_.muster)};
    ergaenzeJahr(datum, jahr);
    try {
        if (istTeilbekanntErlaubt()) {
            ergaenzeTeilbekanntesDatum(datum, ergaenzung);
        }
        ergaenzeMonatUndTag(datum, ergaenzung);
    } catch (const std::exception&) {
        // The last day of a month that does not exist.
        return {};
    }
    // Still checks the calendar, so a day such as February 30 gives not-a-date-time here rather
    // than an exception.
    return parseDatumWennGueltig(datum);
}

PruefErgebnis FormatDefinitionDatum::pruefeFormat(const PruefInformation& info,
                                                  const IMetaDataValidierung& validierung) const {
    if (info.debugLogger != nullptr) {
        info.debugLogger->debug("Validiere Datum <###> .");
    }
    const DatumDarstellung& darstellung = info.darstellung.getDatumDarstellung();
    const std::string muster = darstellung.getDarstellungsMuster(format_.muster);
    DatumsText datum{std::string(info.wert), muster};
    // Changes the pattern inside `datum`; `muster` keeps the form without an added year or
    // separator, which is what the messages below show.
    normalisiere(datum, format_.muster, darstellung.istTagMonatMitPunkt(format_.muster), validierung.getJahr());

    // A text that does not fit skips this block and is reported as a wrong format below.
    if (istTeilbekanntErlaubt() && zerlegeDatum(datum)) {
        if (const FormalText einwand = pruefeTeilbekanntesDatum(datum, format_.teilBekanntArt);
            einwand != FormalText::Keiner) {
            return reportFormal(IFormaleFehlerConstants::datumFalsch, einwand, info);
        }
        // Day or month 0 is in no calendar, so the parsing below would refuse the value with its
        // zeros.
        ersetzeNullTeile(datum);
    }
    const ptime zeitpunkt = parseDatumWennGueltig(datum);
    if (zeitpunkt.is_not_a_date_time()) {
        return reportMitFormat(IFormaleFehlerConstants::datumFormatFalsch, FormalText::DatumFormatFalsch, muster, info);
    }
    // Comes after the test for not-a-date-time, since it needs a real year.
    if (istZuFrueh(zeitpunkt)) {
        return reportMitFormat(IFormaleFehlerConstants::datumFalsch, FormalText::DatumVor1900, muster, info);
    }
    return PruefErgebnis::Gueltig;
}

std::string FormatDefinitionDatum::konvertiere(std::string_view wert, const DarstellungsInformationIntern& darstellung,
                                               bool nachDarstellung, const IDefdatenSteuernummer*) const {
    if (wert.empty() || darstellung.isLeer()) {
        return std::string(wert);
    }
    const DatumDarstellung& datum = darstellung.getDatumDarstellung();
    return nachDarstellung ? datum.zurDarstellung(wert, format_.muster, istTeilbekanntErlaubt(), datum.getVZ())
                           : datum.ausDarstellung(wert, format_.muster, istTeilbekanntErlaubt(), datum.getVZ());
}

int FormatDefinitionDatum::vergleiche(std::string_view a, std::string_view b) const {
    const ptime links = getVergleichsSchluessel({std::string(a), std::string(format_.muster)});
    const ptime rechts = getVergleichsSchluessel({std::string(b), std::string(format_.muster)});
    // Gives -1, 0 or 1. Values without a year get the same substitute year in their keys, so
    // "24.12." still sorts before "31.12.".
    return (links > rechts) - (links < rechts);
}

bool FormatDefinitionDatum::istZuFrueh(const ptime& zeitpunkt) const {
    return format_.jahrAb1900Pruefen && zeitpunkt.date().year() < 1900;
}

PruefErgebnis FormatDefinitionDatum::reportMitFormat(std::string_view key, FormalText nummer, std::string_view muster,
                                                     const PruefInformation& info) const {
    // The readable pattern is a temporary that the placeholder merely views; it lives until
    // `reportFormal` has returned.
    return reportFormal(key, nummer, info, {{getFormatPlatzhalter(), lesbar(muster)}});
}

}  // namespace durvanrules_39_0
