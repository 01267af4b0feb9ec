#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "util/time/simple_date.h"
#include "util/time/simple_time.h"

namespace kalvo::util {

/// The distance between two moments, and its direction.
struct KalvoDateDifference {
    bool notNegative = true;
    std::int32_t days = 0;
    std::int32_t hours = 0;
    std::int32_t minutes = 0;
    std::int32_t seconds = 0;
    std::int32_t milliseconds = 0;

    bool operator==(const KalvoDateDifference& other) const = default;
};

/// A date with a time of day.
class KalvoDate : public SimpleDate, public SimpleTime {
public:
    /// The current local date and time, from one reading of the clock.
    KalvoDate();
    explicit KalvoDate(const LocalMoment& moment) : SimpleDate(moment), SimpleTime(moment) {}
    KalvoDate(const SimpleDate& date, const SimpleTime& time) : SimpleDate(date), SimpleTime(time) {}

    /// Reads "DD.MM.YYYY" or "DD.MM.YYYY HH:MM:SS". Throws `boost::bad_lexical_cast` when a piece is not a number.
    explicit KalvoDate(std::string_view text);

    std::int64_t toMilliseconds() const { return SimpleDate::toMilliseconds() + SimpleTime::toMilliseconds(); }

    /// "14:05:09 24.12.2017", code %c.
    std::string getText() const;

    /// The pattern with %c and the codes of `SimpleTime` and `SimpleDate` replaced by their texts.
    std::string format(std::string_view pattern) const;

    KalvoDate& operator+=(std::int32_t days);
    KalvoDate& operator-=(std::int32_t days);
    KalvoDate operator+(std::int32_t days) const { return KalvoDate(*this) += days; }
    KalvoDate operator-(std::int32_t days) const { return KalvoDate(*this) -= days; }

    /// Throws `boost::numeric::positive_overflow` when the days do not fit their field.
    KalvoDateDifference operator-(const KalvoDate& other) const;

    bool operator==(const KalvoDate& other) const { return toMilliseconds() == other.toMilliseconds(); }
    std::strong_ordering operator<=>(const KalvoDate& other) const {
        return toMilliseconds() <=> other.toMilliseconds();
    }
};

/// Reads "YYYYMMDDhhmmss" leniently: the fields that the text does not reach become 0.
/// Only a blank text gives false, and leaves `date` as it is.
bool parseTimestamp(std::string_view text, KalvoDate& date);

}  // namespace kalvo::util
