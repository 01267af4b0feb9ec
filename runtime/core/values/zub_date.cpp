/*
 * Does calendar arithmetic for rule dates on Boost's time points. The public functions first
 * settle undefined, empty and irregular operands, so the helpers see only regular times. Years and
 * months move through the calendar, while days and smaller units are fixed numbers of seconds.
 * Differences in years and months are checked by adding them back, which ties their result to the
 * rules of addition. A sum outside the calendar becomes not-a-date-time.
 */
#include "runtime/core/values/zub_date.h"

#include <algorithm>
#include <cstdint>

#include <boost/date_time/posix_time/posix_time_types.hpp>

namespace durvanrules_39_0 {
namespace {

namespace gregorian = boost::gregorian;
using boost::posix_time::ptime;

// The years of Boost's calendar.
constexpr std::int64_t firstYear = 1400;
constexpr std::int64_t lastYear = 9999;
// Counts every year as a leap year, so it is an upper bound and rejects no reachable amount.
constexpr std::int64_t secondsOfCalendar = (lastYear - firstYear + 1) * 366 * 86'400;

std::int64_t secondsPer(DateUnit unit) {
    switch (unit) {
        case DateUnit::Day:
            return 86'400;
        case DateUnit::Hour:
            return 3'600;
        case DateUnit::Minute:
            return 60;
        default:
            return 1;
    }
}

/// Counts months through the years.
std::int64_t monthNumber(ptime time) {
    // Months count from 0 here, so that dividing by 12 gives the year back: December 2015 is
    // 24191, and 24191 / 12 is 2015.
    return std::int64_t{time.date().year()} * 12 + time.date().month() - 1;
}

/// Adds calendar months, where the last day of a month gives the last day of the target month.
ptime plusCalendarMonths(ptime time, std::int64_t months) {
    const std::int64_t targetYear = (monthNumber(time) + months) / 12;
    // Checked before the addition, since Boost throws for years outside its calendar; it also
    // keeps the cast to int below in range.
    if (targetYear < firstYear || targetYear > lastYear) {
        return {};
    }
    return time + gregorian::months(static_cast<int>(months));
}

ptime plusMonths(ptime time, std::int64_t months) {
    const ptime result = plusCalendarMonths(time, months);
    if (result.is_special()) {
        return result;
    }
    // Boost takes 28.02.2015 plus one month to 31.03., and 31 - 28 = 3 days are taken back. From
    // 31.01. it reaches 28.02., where the difference is negative and nothing is changed.
    return result - gregorian::days(std::max(0, result.date().day() - time.date().day()));
}

ptime plusSeconds(ptime time, std::int64_t seconds) {
    const ptime result = time + boost::posix_time::seconds(seconds);
    const bool inCalendar = result >= ptime(boost::date_time::min_date_time) &&  //
                            result <= ptime(boost::date_time::max_date_time);
    return inCalendar ? result : ptime();
}

ptime plus(ptime time, std::int64_t amount, DateUnit unit) {
    // Beyond this no unit stays in the calendar, and within it no product below overflows.
    const std::int64_t limit = secondsOfCalendar / secondsPer(unit);
    if (amount < -limit || amount > limit) {
        return {};
    }
    switch (unit) {
        case DateUnit::Year:
            return plusCalendarMonths(time, 12 * amount);
        case DateUnit::Month:
            return plusMonths(time, amount);
        default:
            return plusSeconds(time, amount * secondsPer(unit));
    }
}

/// The most units that can be added to the earlier time without passing the later one.
std::int64_t difference(ptime from, ptime to, DateUnit unit) {
    if (unit != DateUnit::Year && unit != DateUnit::Month) {
        // Truncates toward zero, so 36 hours backwards are -1 day.
        return (to - from).total_seconds() / secondsPer(unit);
    }
    if (to < from) {
        return -difference(to, from, unit);
    }
    const std::int64_t atMost = (monthNumber(to) - monthNumber(from)) / (unit == DateUnit::Year ? 12 : 1);
    // The month count ignores day and time, so it can be one too high. From 15.01. to 14.03. it is
    // 2, but two months reach 15.03., so the result is 1. From 28.02.2015 to 28.02.2016 are 0
    // years, as one year reaches 29.02.2016.
    return to < plus(from, atMost, unit) ? atMost - 1 : atMost;
}

std::int64_t part(ptime time, DateUnit unit) {
    switch (unit) {
        case DateUnit::Year:
            return time.date().year();
        case DateUnit::Month:
            return time.date().month();
        case DateUnit::Day:
            return time.date().day();
        case DateUnit::Hour:
            return time.time_of_day().hours();
        case DateUnit::Minute:
            return time.time_of_day().minutes();
        default:
            return time.time_of_day().seconds();
    }
}

}  // namespace

ZUBRationalNumber datePart(const ZUBDate& date, DateUnit unit) {
    if (date.isUndefined()) {
        return ZUBRationalNumber::UNDEFINED;
    }
    if (date.isEmpty()) {
        return ZUBRationalNumber::EMPTY;
    }
    // A date without flags can still be irregular, such as one from an unreadable text or a sum
    // that left the calendar.
    return ZUBRationalNumber(date.isRegular() ? part(date.value(), unit) : 0);
}

ZUBRationalNumber dateDifference(const ZUBDate& from, const ZUBDate& to, DateUnit unit) {
    if (from.isUndefined() || to.isUndefined()) {
        return ZUBRationalNumber::UNDEFINED;
    }
    if (from.isEmpty() || to.isEmpty()) {
        return ZUBRationalNumber::EMPTY;
    }
    return ZUBRationalNumber(from.isRegular() && to.isRegular() ? difference(from.value(), to.value(), unit) : 0);
}

// An undefined operand outweighs an empty one. Fractions of the amount are cut off, so 1.9 months
// add one.
ZUBDate datePlus(const ZUBDate& date, const ZUBRationalNumber& amount, DateUnit unit) {
    if (date.isUndefined() || amount.isUndefined()) {
        return ZUBDate({}, false, true);
    }
    // An uncertain amount marks the result as empty even when it has a regular value; datePart and
    // dateDifference then answer EMPTY for it.
    const bool uncertain = date.isEmpty() || amount.mayBeLarger() || amount.mayBeSmaller();
    if (!date.isRegular() || amount.isInvalid()) {
        // Without an empty or uncertain operand to explain the missing value, the result counts as
        // undefined.
        return ZUBDate({}, uncertain, !uncertain);
    }
    return ZUBDate(plus(date.value(), amount.toInteger(), unit), uncertain, false);
}

}  // namespace durvanrules_39_0
