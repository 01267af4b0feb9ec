/*
 * Reads a date text along its pattern into single numbers, turns these into Boost time points, and
 * writes time points back as text. The parse functions build on `zerlegeDatum` and differ in how
 * they treat a text that does not fit or is no real date. The functions that complete a date edit
 * text and pattern together, so that both still match element by element. They need a fixed order:
 * separators, then the year, then the month, then the day, because the last day depends on month
 * and year.
 */
#include "runtime/core/formats/datums_text.h"

#include <chrono>
#include <stdexcept>

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_duration.hpp>

#include "runtime/core/text/strings.h"
#include "runtime/core/values/pattern.h"

namespace durvanrules_39_0 {
namespace {

using boost::gregorian::date;
using boost::posix_time::ptime;
using boost::posix_time::time_duration;

constexpr int standardJahr = 1970;

// The default case takes the seconds but also any other character, so pass the letter of a part
// and not a separator.
std::optional<int>& teil(DatumsTeile& teile, char buchstabe) {
    switch (buchstabe) {
        case 'd':
            return teile.tag;
        case 'M':
            return teile.monat;
        case 'y':
            return teile.jahr;
        case 'H':
            return teile.stunde;
        case 'm':
            return teile.minute;
        default:
            return teile.sekunde;
    }
}

/// Takes what a value has in the place of an element, and answers whether it belongs there.
bool uebernimm(const MusterElement& element, std::string_view text, DatumsTeile& teile) {
    // The regular expression lets any character stand for a separator, so the comparison has to
    // happen here.
    if (element.istTrenner()) {
        return text.size() == 1 && text.front() == element.zeichen();
    }
    // The number is stored before the digits are checked. That is harmless because both callers
    // drop `teile` when the answer is false.
    teil(teile, element.zeichen()) = toLong(text);
    return isAllDigits(text);
}

// For patterns with "d" or "M", where a part's width is known only after matching. Groups and
// elements are counted in step: "1.12.2020" with "d.M.yyyy" gives the groups "1", ".", "12", "."
// and "2020".
std::optional<DatumsTeile> zerlegeMitRegex(const DatumsText& datum) {
    Matcher matcher(erzeugeRegex(datum.muster), datum.wert);
    DatumsTeile teile;
    bool passt = matcher.matches();
    std::string_view muster = datum.muster;
    for (std::size_t group = 1; passt && !muster.empty(); ++group) {
        passt = uebernimm(naechstesElement(muster), matcher.group(group), teile);
    }
    return passt ? std::optional(teile) : std::nullopt;
}

/// A missing year is no leap year, and a missing month has 31 days.
bool stehtImKalender(const DatumsTeile& teile) {
    // Without a year, "29.02." is refused, since February 1970 has 28 days.
    return (std::chrono::year(teile.jahr.value_or(standardJahr)) / teile.monat.value_or(1) / teile.tag.value_or(1))
        .ok();
}

bool istUhrzeit(int stunde, int minute, int sekunde) {
    return stunde >= 0 && stunde < 24 && minute >= 0 && minute < 60 && sekunde >= 0 && sekunde < 60;
}

// Must hold before `toZeitpunkt` if no exception is wanted: Boost's calendar starts in 1400 and
// its date constructor throws for earlier years. An hour of 24 would not throw but move the result
// to the next day.
bool istZeitpunkt(const DatumsTeile& teile) {
    return stehtImKalender(teile) && teile.jahr.value_or(standardJahr) >= 1400 && teile.stunde.value_or(0) < 24;
}

ptime toZeitpunkt(const DatumsTeile& teile) {
    return {date(teile.jahr.value_or(standardJahr), teile.monat.value_or(1), teile.tag.value_or(1)),
            time_duration(teile.stunde.value_or(0), teile.minute.value_or(0), teile.sekunde.value_or(0))};
}

// Sets all six parts in the order of the struct's members; `formatiereDatum` relies on that when
// it reads them without asking.
DatumsTeile toTeile(const ptime& zeitpunkt) {
    const date::ymd_type tag = zeitpunkt.date().year_month_day();
    const time_duration uhr = zeitpunkt.time_of_day();
    return {tag.day.as_number(), tag.month.as_number(), static_cast<int>(tag.year),
            uhr.hours(),         uhr.minutes(),         uhr.seconds()};
}

// "05.2020" with "MM.yyyy" becomes "01.05.2020" with "dd.MM.yyyy" when "01", "dd" and "." are put
// in front.
void stelleVoran(DatumsText& datum, std::string_view wert, std::string_view token, const std::string& trenner) {
    datum.wert = std::string(wert) + trenner + datum.wert;
    datum.muster = std::string(token) + trenner + datum.muster;
}

}  // namespace

std::optional<DatumsTeile> zerlegeDatum(const DatumsText& datum) {
    // Otherwise an empty text would fit an empty pattern and count as a date without parts.
    if (datum.muster.empty()) {
        return std::nullopt;
    }
    // As long as every element has a fixed width, cutting the text does what the regular expression would.
    DatumsTeile teile;
    std::string_view rest = datum.wert;
    for (std::string_view muster = datum.muster; !muster.empty();) {
        const MusterElement element = naechstesElement(muster);
        // Starts over with the whole text; what was cut off so far is dropped.
        if (!element.istTrenner() && element.token.size() == 1) {
            return zerlegeMitRegex(datum);
        }
        // "'T'" takes three characters in the pattern but one in the value.
        const std::size_t breite = element.istTrenner() ? 1 : element.token.size();
        // The length is tested first because `front()` needs a character that exists.
        if (rest.size() < breite || (!element.istTrenner() && rest.front() > element.hoechsteErsteZiffer) ||
            !uebernimm(element, rest.substr(0, breite), teile)) {
            return std::nullopt;
        }
        rest.remove_prefix(breite);
    }
    // Text left over after the last element means that the value is too long for the pattern.
    return rest.empty() ? std::optional(teile) : std::nullopt;
}

ptime parseDatum(const DatumsText& datum) {
    const std::optional<DatumsTeile> teile = zerlegeDatum(datum);
    if (!teile) {
        throw std::runtime_error("ParserFehler - es konnte keine \"datumPartsList\" aufgebaut werden.");
    }
    if (!istZeitpunkt(*teile)) {
        throw std::runtime_error(
            "ParserFehler - Die einzelnen Werte fuer Tag, Monat, Jahr, Stunde, Minute und Sekunde sind ungueltig.");
    }
    return toZeitpunkt(*teile);
}

ptime parseDatumWennGueltig(const DatumsText& datum) {
    const std::optional<DatumsTeile> teile = zerlegeDatum(datum);
    // A default-constructed `ptime` is not-a-date-time.
    return teile && istZeitpunkt(*teile) ? toZeitpunkt(*teile) : ptime();
}

ptime parseDatumOhnePruefung(const DatumsText& datum) {
    const std::optional<DatumsTeile> teile = zerlegeDatum(datum);
    if (!teile) {
        // Boost's date errors derive from std::out_of_range, so callers can catch a text that does
        // not fit and a day that does not exist with one handler.
        throw boost::gregorian::bad_day_of_month();
    }
    return toZeitpunkt(*teile);
}

ptime parseMitJahr(std::string_view wert, std::string_view muster, int jahr) {
    DatumsText datum{std::string(wert), std::string(muster)};
    ergaenzeJahr(datum, jahr);
    return parseDatumOhnePruefung(datum);
}

// "02" with "MM", the end and 2024 becomes "022024" and then "29022024"; with the day before the
// year, the leap day could not be found.
ptime parseMitErgaenzung(std::string_view wert, std::string_view muster, DatumsErgaenzung ergaenzung, int jahr) {
    DatumsText datum{std::string(wert), std::string(muster)};
    ergaenzeJahr(datum, jahr);
    ergaenzeMonatUndTag(datum, ergaenzung);
    return parseDatumOhnePruefung(datum);
}

std::string formatiereDatum(const ptime& zeitpunkt, std::string_view muster) {
    DatumsTeile teile = toTeile(zeitpunkt);
    std::string text;
    while (!muster.empty()) {
        const MusterElement element = naechstesElement(muster);
        if (element.istTrenner()) {
            text += element.zeichen();
        } else {
            const int zahl = *teil(teile, element.zeichen());
            // Padding to two digits is enough, as Boost's years have four digits anyway.
            text.append(zahl < 10 ? "0" : "").append(std::to_string(zahl));
        }
    }
    return text;
}

void ergaenzeJahr(DatumsText& datum, int jahr) {
    if (jahrTeil.kommtVorIn(datum.muster) || stundeTeil.kommtVorIn(datum.muster)) {
        return;
    }
    // The pattern alone decides whether a separator is missing. "24.12" with "dd.MM" gets one and
    // becomes "24.12.2024", while "24.12." with "dd.MM." gets just the year. An empty separator
    // counts as present, so "MM" becomes "MMyyyy".
    if (const std::string trenner(getErstesTrennzeichen(datum.muster)); !datum.muster.ends_with(trenner)) {
        datum.muster += trenner;
        datum.wert += trenner;
    }
    datum.muster += "yyyy";
    datum.wert += std::to_string(jahr);
}

void ergaenzeMonatUndTag(DatumsText& datum, DatumsErgaenzung ergaenzung) {
    if (stundeTeil.kommtVorIn(datum.muster)) {
        return;
    }
    const bool anfang = ergaenzung == DatumsErgaenzung::Anfang;
    const std::string trenner(getErstesTrennzeichen(datum.muster));
    // The month goes first so that the day ends up before it and `letzterTagText` finds a month to
    // work with. At the end of 2020, "2020" grows to "122020" and then to "31122020".
    if (!monatTeil.kommtVorIn(datum.muster)) {
        stelleVoran(datum, anfang ? "01" : "12", "MM", trenner);
    }
    if (!tagTeil.kommtVorIn(datum.muster)) {
        stelleVoran(datum, anfang ? "01" : letzterTagText(datum), "dd", trenner);
    }
}

void gleicheTrennerAn(DatumsText& datum) {
    const std::string trenner(getErstesTrennzeichen(datum.muster));
    // With an empty separator both sides count as ending with it, and nothing changes.
    if (const bool imWert = datum.wert.ends_with(trenner); imWert != datum.muster.ends_with(trenner)) {
        (imWert ? datum.muster : datum.wert) += trenner;
    }
}

void normalisiere(DatumsText& datum, std::string_view formatMuster, bool tagMonatMitPunkt, int jahr) {
    // Has to come before the year: "24.12" with "dd.MM." would otherwise turn into "24.122024",
    // which no longer fits.
    if (tagMonatMitPunkt) {
        gleicheTrennerAn(datum);
    }
    if (istTagMonatOhneJahr(formatMuster)) {
        ergaenzeJahr(datum, jahr);
    }
}

date letzterTag(const date& datum) {
    return datum.end_of_month();
}

// The day may be missing from the pattern, as parsing then takes the first. Throws like
// `parseDatumOhnePruefung`.
std::string letzterTagText(const DatumsText& datum) {
    return std::to_string(letzterTag(parseDatumOhnePruefung(datum).date()).day().as_number());
}

ptime kombiniere(const ptime& datum, const ptime& zeit) {
    return datum.is_special() || zeit.is_special() ? ptime() : ptime(datum.date(), zeit.time_of_day());
}

ptime zeit(int stunde, int minute, int sekunde) {
    return istUhrzeit(stunde, minute, sekunde) ? ptime(date(standardJahr, 1, 1), time_duration(stunde, minute, sekunde))
                                               : ptime();
}

ptime getVergleichsSchluessel(const DatumsText& datum) {
    if (stundeTeil.kommtVorIn(datum.muster)) {
        return parseDatumOhnePruefung(datum);
    }
    // A text that does not fit counts as wholly unknown. So do parts written as zeros:
    // "00.05.2020" has two known parts.
    const DatumsTeile teile = zerlegeDatum(datum).value_or(DatumsTeile());
    const int jahr = teile.jahr.value_or(0);
    const int monat = teile.monat.value_or(0);
    const int tag = teile.tag.value_or(0);
    const int bekannt = (jahr != 0) + (monat != 0) + (tag != 0);

    // 4000 is a leap year, so February 29 of an unknown year can be built. Day 1 exists in every
    // month and is moved to the last day below.
    const date spaetester(jahr != 0 ? jahr : 4000, monat != 0 ? monat : 12, tag != 0 ? tag : 1);
    if (bekannt == 3) {
        return ptime(spaetester);
    }
    // A known date lies at midnight, a partly known one just before the next. "00.05.2020" gives
    // May 31 at 23:59:59.997 and "00.00.2020" December 31 at 23:59:59.998, so fewer known parts
    // sort later on the same day.
    return {tag != 0 ? spaetester : letzterTag(spaetester),
            boost::posix_time::hours(24) - boost::posix_time::milliseconds(bekannt + 1)};
}

}  // namespace durvanrules_39_0
