#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <boost/date_time/posix_time/ptime.hpp>

#include "runtime/core/formats/datums_muster.h"

namespace durvanrules_39_0 {

/// A date as it is written, and the pattern to read it by.
struct DatumsText {
    std::string wert;
    std::string muster;

    bool operator==(const DatumsText&) const = default;
};

/// The numbers that a date text holds, not yet checked against the calendar.
struct DatumsTeile {
    std::optional<int> tag{};
    std::optional<int> monat{};
    std::optional<int> jahr{};
    std::optional<int> stunde{};
    std::optional<int> minute{};
    std::optional<int> sekunde{};
};

/// Whether a month or day that is not given stands for the first or for the last one.
enum class DatumsErgaenzung { Anfang = 0, Ende = 1 };

/// Nothing if the text does not fit its pattern.
std::optional<DatumsTeile> zerlegeDatum(const DatumsText& datum);

/// Parts that the pattern lacks are those of 1970-01-01 00:00:00. Throws std::runtime_error if the text does not fit
/// its pattern or is no date of the years 1400 to 9999.
boost::posix_time::ptime parseDatum(const DatumsText& datum);

/// Not-a-date-time where `parseDatum` would throw.
boost::posix_time::ptime parseDatumWennGueltig(const DatumsText& datum);

/// For a text that was checked before. If it is no date after all, Boost's std::out_of_range is thrown.
boost::posix_time::ptime parseDatumOhnePruefung(const DatumsText& datum);

/// `parseDatumOhnePruefung` after `ergaenzeJahr`.
boost::posix_time::ptime parseMitJahr(std::string_view wert, std::string_view muster, int jahr);

/// `parseDatumOhnePruefung` after `ergaenzeJahr` and `ergaenzeMonatUndTag`.
boost::posix_time::ptime parseMitErgaenzung(std::string_view wert, std::string_view muster, DatumsErgaenzung ergaenzung,
                                            int jahr);

/// Leading zeros are always written, also for "d" and "M".
std::string formatiereDatum(const boost::posix_time::ptime& zeitpunkt, std::string_view muster);

/// Appends the year to a date without year and time.
void ergaenzeJahr(DatumsText& datum, int jahr);

/// Puts the month and the day before a date without time that lacks them.
void ergaenzeMonatUndTag(DatumsText& datum, DatumsErgaenzung ergaenzung);

/// If only one of text and pattern ends with the separator, appends it to the other.
void gleicheTrennerAn(DatumsText& datum);

/// Makes a value of a field with the pattern `formatMuster` ready for parsing. With `tagMonatMitPunkt` its final
/// point is optional.
void normalisiere(DatumsText& datum, std::string_view formatMuster, bool tagMonatMitPunkt, int jahr);

boost::gregorian::date letzterTag(const boost::gregorian::date& datum);
std::string letzterTagText(const DatumsText& datum);

/// The day of `datum` at the time of day of `zeit`; not-a-date-time if either is.
boost::posix_time::ptime kombiniere(const boost::posix_time::ptime& datum, const boost::posix_time::ptime& zeit);

/// That time on 1970-01-01; not-a-date-time if no day has it.
boost::posix_time::ptime zeit(int stunde, int minute, int sekunde);

/// A key to sort dates by. A partly known date comes after the last day that it may stand for, the later the less of
/// it is known.
boost::posix_time::ptime getVergleichsSchluessel(const DatumsText& datum);

}  // namespace durvanrules_39_0
