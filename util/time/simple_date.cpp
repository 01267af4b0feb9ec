/*
 * Converts between year, month and day fields and a running day number, on which comparison and
 * day arithmetic rest. Fields are stored unchecked, and a date built back from a day number has
 * regular fields again. Texts come straight from the stored fields, and patterns are filled in
 * through the code table.
 */
#include "util/time/simple_date.h"

#include <algorithm>
#include <array>

#include "util/text/conversions.h"
#include "util/text/cut.h"
#include "util/time/clock.h"
#include "util/time/format_codes.h"
#include "util/time/simple_time.h"

namespace kalvo::util {
namespace {

// None of these codes occurs in the table of SimpleTime, so one pattern can pass through both
// classes.
constexpr std::array<FormatCode<SimpleDate>, 8> formatCodes{{
    {"%C", &SimpleDate::getCenturyText},
    {"%d", &SimpleDate::getDayText},
    {"%D", &SimpleDate::getShortDateText},
    {"%e", &SimpleDate::getMonthNumberText},
    {"%F", &SimpleDate::getDateText},
    {"%m", &SimpleDate::getMonthText},
    {"%y", &SimpleDate::getYearShortText},
    {"%Y", &SimpleDate::getYearText},
}};

/// Up to this day number, the milliseconds of a date and their differences fit 64 bits.
constexpr std::int64_t maxDayNumber = 50'000'000'000;

// Counts the full years before this one, with a leap day for every 4th, less every 100th, plus
// every 400th. Year 1 gives 0 and year 2001 gives 730,000 + 500 - 20 + 5 = 730,485.
std::int64_t daysBeforeYear(std::int32_t year) {
    const std::int64_t years = std::int64_t{year} - 1;
    return 365 * years + years / 4 - years / 100 + years / 400;
}

SimpleDate dateOfDayNumber(std::int64_t dayNumber) {
    constexpr std::int64_t daysPer400Years = 146'097;
    const std::int64_t daysBefore = std::clamp<std::int64_t>(dayNumber, 1, maxDayNumber) - 1;
    // The mean length of a year gives the right year or the one before it.
    auto year = static_cast<std::int32_t>(daysBefore * 400 / daysPer400Years + 1);
    // Day number 366 has 365 days before it. The estimate gives year 1, but year 2 starts after
    // exactly 365 days, so the year moves up and the index becomes 0, which is 1 January.
    if (daysBeforeYear(year + 1) <= daysBefore) {
        ++year;
    }
    const auto index = static_cast<std::int32_t>(daysBefore - daysBeforeYear(year));
    const std::int32_t month = monthOfDayOfYear(index, year);
    return {year, month, index - daysBeforeMonth(month, year) + 1};
}

}  // namespace

bool isLeapYear(std::int32_t year) {
    return year >= 1 && year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

std::int32_t daysBeforeMonth(std::int32_t month, std::int32_t year) {
    constexpr std::array<std::int32_t, 13> commonYear{0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
    // The leap day lies before March and later months only: March 2016 has 59 + 1 days before it,
    // February still 31.
    const std::int32_t leapDay = month > 2 && isLeapYear(year) ? 1 : 0;
    return commonYear[static_cast<std::size_t>(std::clamp(month, 1, 13) - 1)] + leapDay;
}

std::int32_t monthOfDayOfYear(std::int32_t index, std::int32_t year) {
    std::int32_t month = 1;
    // Index 59 is 29 February in 2016, where 60 days precede March, but 1 March in 2017.
    while (month < 12 && daysBeforeMonth(month + 1, year) <= index) {
        ++month;
    }
    return month;
}

SimpleDate::SimpleDate() : SimpleDate(localMomentNow()) {}

// The calendar counts years from 1900 and months from 0.
SimpleDate::SimpleDate(const LocalMoment& moment)
    : SimpleDate(moment.calendar.tm_year + 1900, moment.calendar.tm_mon + 1, moment.calendar.tm_mday) {}

SimpleDate::SimpleDate(std::int32_t year, std::int32_t month, std::int32_t day)
    : year_(year), month_(month), day_(day) {}

void SimpleDate::setFromText(std::string_view text) {
    std::string rest(text);
    // Each call takes its piece off the front of the rest, so the order must follow the text. The
    // fields change only after all three numbers are read; a throw leaves the old date.
    const auto day = fromString<std::int32_t>(takeBefore(rest, "."));
    const auto month = fromString<std::int32_t>(takeBefore(rest, "."));
    *this = SimpleDate(fromString<std::int32_t>(rest), month, day);
}

std::int64_t SimpleDate::dayNumber() const {
    return daysBeforeYear(year_) + dayOfYear();
}

// The day is added as it stands, so 32 January counts the same as 1 February.
std::int64_t SimpleDate::dayOfYear() const {
    return std::int64_t{daysBeforeMonth(month_, year_)} + day_;
}

std::int64_t SimpleDate::toMilliseconds() const {
    // The limit gives 4.32e18 ms, and twice that still fits 64 bits, so two results can be
    // subtracted.
    return std::clamp(dayNumber(), -maxDayNumber, maxDayNumber) * millisecondsPerDay;
}

// The division drops the time of day; anything below one full day ends at 1 January of the year 1.
void SimpleDate::setFromMilliseconds(std::int64_t milliseconds) {
    *this = dateOfDayNumber(milliseconds / millisecondsPerDay);
}

std::string SimpleDate::getYearText() const {
    return paddedText(year_, 4);
}

std::string SimpleDate::getYearShortText() const {
    return paddedText(year_ % 100, 2);
}

std::string SimpleDate::getCenturyText() const {
    return paddedText(year_ / 100, 2);
}

std::string SimpleDate::getMonthText() const {
    return paddedText(month_, 2);
}

std::string SimpleDate::getMonthNumberText() const {
    return toString(month_);
}

std::string SimpleDate::getDayText() const {
    return paddedText(day_, 2);
}

std::string SimpleDate::getShortDateText() const {
    return getDayText() + '.' + getMonthText() + '.' + getYearShortText();
}

std::string SimpleDate::getDateText() const {
    return getDayText() + '.' + getMonthText() + '.' + getYearText();
}

std::string SimpleDate::format(std::string_view pattern) const {
    return replaceCodes(pattern, formatCodes, *this);
}

// The way through the day number carries over months and years, and it also tidies odd fields:
// adding 0 to 31 April gives 1 May.
void SimpleDate::addDays(std::int32_t days) {
    *this = dateOfDayNumber(dayNumber() + days);
}

void SimpleDate::subtractDays(std::int32_t days) {
    *this = dateOfDayNumber(dayNumber() - days);
}

SimpleDate& SimpleDate::operator+=(std::int32_t days) {
    addDays(days);
    return *this;
}

SimpleDate& SimpleDate::operator-=(std::int32_t days) {
    subtractDays(days);
    return *this;
}

}  // namespace kalvo::util
