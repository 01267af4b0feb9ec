/*
 * Joins a date and a time of day into one moment. Comparison and distance work on the sum of both
 * parts in milliseconds, while adding days changes the date part alone and leaves the time
 * untouched. Text work is handed to the two base classes.
 */
#include "util/time/kalvo_date.h"

#include <cstdio>
#include <cstdlib>

#include <boost/numeric/conversion/cast.hpp>

#include "util/text/cut.h"
#include "util/text/edit.h"
#include "util/time/clock.h"

namespace kalvo::util {

KalvoDate::KalvoDate() : KalvoDate(localMomentNow()) {}

KalvoDate::KalvoDate(std::string_view text) : SimpleDate(1, 1, 1), SimpleTime(0, 0, 0, 0) {
    std::string date;
    std::string time;
    splitAtFirst(" ", text, date, time);
    SimpleDate::setFromText(date);
    // A text with a date only keeps the midnight set by the initialisers.
    if (!time.empty()) {
        SimpleTime::setFromText(time);
    }
}

std::string KalvoDate::getText() const {
    return getTimeText() + ' ' + getDateText();
}

std::string KalvoDate::format(std::string_view pattern) const {
    // The inserted text holds no percent sign, so the later passes find no codes in it.
    return SimpleDate::format(SimpleTime::format(replaceAll(pattern, "%c", getText())));
}

KalvoDate& KalvoDate::operator+=(std::int32_t days) {
    addDays(days);
    return *this;
}

KalvoDate& KalvoDate::operator-=(std::int32_t days) {
    subtractDays(days);
    return *this;
}

KalvoDateDifference KalvoDate::operator-(const KalvoDate& other) const {
    // The size and the direction are kept apart: 90,000,000 ms either way give 1 day and 1 hour,
    // and only the flag differs.
    const std::int64_t distance = std::abs(toMilliseconds() - other.toMilliseconds());
    SimpleTime rest(0, 0, 0, 0);
    rest.setMilliseconds(distance % millisecondsPerDay);
    return {.notNegative = *this >= other,
            .days = boost::numeric_cast<std::int32_t>(distance / millisecondsPerDay),
            .hours = rest.getHour(),
            .minutes = rest.getMinute(),
            .seconds = rest.getSecond(),
            .milliseconds = rest.getMillisecond()};
}

bool parseTimestamp(std::string_view text, KalvoDate& date) {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    const std::string terminated(text);
    // EOF means the text ended before the first field. "20171224" fills three fields and leaves
    // the time at 0.
    if (std::sscanf(terminated.c_str(), "%4d%2d%2d%2d%2d%2d", &year, &month, &day, &hour, &minute, &second) == EOF) {
        return false;
    }
    date = KalvoDate(SimpleDate(year, month, day), SimpleTime(hour, minute, second, 0));
    return true;
}

}  // namespace kalvo::util
