/*
 * Keeps a time of day as four unchecked fields and calculates with it as milliseconds since
 * midnight. Addition and subtraction convert both operands to that count, reduce the result to
 * less than one day and split it back into fields. Texts show the stored fields even where a
 * calculation would count them as 0.
 */
#include "util/time/simple_time.h"

#include <array>
#include <cstdlib>

#include "util/text/conversions.h"
#include "util/text/cut.h"
#include "util/time/clock.h"
#include "util/time/format_codes.h"

namespace kalvo::util {
namespace {

constexpr std::array<FormatCode<SimpleTime>, 9> formatCodes{{
    {"%H", &SimpleTime::getHoursText},
    {"%I", &SimpleTime::getHours12Text},
    {"%M", &SimpleTime::getMinutesText},
    {"%p", &SimpleTime::getAmPm},
    {"%r", &SimpleTime::getTime12Text},
    {"%R", &SimpleTime::getHoursMinutesText},
    {"%S", &SimpleTime::getSecondsText},
    {"%T", &SimpleTime::getTimeText},
    {"%X", &SimpleTime::getMillisecondsText},
}};

// A value out of range becomes 0, not the nearest limit: hour 24 counts as hour 0.
std::int32_t zeroUnlessBelow(std::int32_t value, std::int32_t limit) {
    return value >= 0 && value < limit ? value : 0;
}

}  // namespace

SimpleTime::SimpleTime() : SimpleTime(localMomentNow()) {}

SimpleTime::SimpleTime(const LocalMoment& moment)
    : SimpleTime(moment.calendar.tm_hour, moment.calendar.tm_min, moment.calendar.tm_sec, moment.millisecond) {}

SimpleTime::SimpleTime(std::int32_t hour, std::int32_t minute, std::int32_t second, std::int32_t millisecond)
    : hour_(hour), minute_(minute), second_(second), millisecond_(millisecond) {}

std::int64_t SimpleTime::toMilliseconds() const {
    // The milliseconds go in unchecked, so a field of 1500 adds one and a half seconds.
    return std::int64_t{toSeconds()} * 1000 + millisecond_;
}

std::int32_t SimpleTime::toSeconds() const {
    return zeroUnlessBelow(hour_, 24) * 3600 + zeroUnlessBelow(minute_, 60) * 60 + zeroUnlessBelow(second_, 60);
}

void SimpleTime::setMilliseconds(std::int64_t total) {
    // A total within one day fits 32 bits. 50,709,000 splits into 14 hours, 845 % 60 = 5 minutes
    // and 50,709 % 60 = 9 seconds.
    const auto time = static_cast<std::int32_t>(total >= 0 && total < millisecondsPerDay ? total : 0);
    *this = SimpleTime(time / 3'600'000, time / 60'000 % 60, time / 1000 % 60, time % 1000);
}

void SimpleTime::setSeconds(std::int32_t total) {
    // Widening comes before the multiplication, which could overflow 32 bits.
    setMilliseconds(std::int64_t{total} * 1000);
}

void SimpleTime::setFromText(std::string_view text) {
    std::string rest(text);
    // The pieces come off the end, so seconds must be read before minutes. The hour is then taken
    // from the last two characters left.
    const auto second = fromString<std::int32_t>(takeAfterLast(rest, ":"));
    const auto minute = fromString<std::int32_t>(takeAfterLast(rest, ":"));
    *this = SimpleTime(fromString<std::int32_t>(right(rest, 2)), minute, second, 0);
}

std::string SimpleTime::getHoursText() const {
    return paddedText(hour_, 2);
}

std::string SimpleTime::getHours12Text() const {
    if (hour_ == 0) {
        return "12";
    }
    // Hour 12 stays 12 and 13 to 23 become 1 to 11; values outside the day are shown unchanged.
    return paddedText(hour_ >= 13 && hour_ <= 23 ? hour_ - 12 : hour_, 2);
}

std::string SimpleTime::getMinutesText() const {
    return paddedText(minute_, 2);
}

std::string SimpleTime::getSecondsText() const {
    return paddedText(second_, 2);
}

std::string SimpleTime::getMillisecondsText() const {
    return paddedText(millisecond_, 3);
}

std::string SimpleTime::getAmPm() const {
    // Midnight is "am" and noon "pm"; an hour outside the day also gives "pm".
    return hour_ >= 0 && hour_ <= 11 ? "am" : "pm";
}

std::string SimpleTime::getHoursMinutesText() const {
    return getHoursText() + ':' + getMinutesText();
}

std::string SimpleTime::getTimeText() const {
    return getHoursMinutesText() + ':' + getSecondsText();
}

std::string SimpleTime::getTime12Text() const {
    return getHours12Text() + ':' + getMinutesText() + ':' + getSecondsText() + ' ' + getAmPm();
}

std::string SimpleTime::format(std::string_view pattern) const {
    return replaceCodes(pattern, formatCodes, *this);
}

std::int32_t SimpleTime::addTime(std::int32_t hours, std::int32_t minutes, std::int32_t seconds,
                                 std::int32_t milliseconds) {
    // The amounts pass through a SimpleTime, so 90 minutes or 24 hours count as 0. Adding 1 hour
    // to 23:30 gives 88,200,000 ms, which leaves 00:30 and returns 1.
    const std::int64_t sum = toMilliseconds() + SimpleTime(hours, minutes, seconds, milliseconds).toMilliseconds();
    setMilliseconds(sum % millisecondsPerDay);
    return static_cast<std::int32_t>(sum / millisecondsPerDay);
}

std::int32_t SimpleTime::subtractTime(std::int32_t hours, std::int32_t minutes, std::int32_t seconds,
                                      std::int32_t milliseconds) {
    const std::int64_t difference =
        toMilliseconds() - SimpleTime(hours, minutes, seconds, milliseconds).toMilliseconds();
    // The result does not wrap backwards: 01:00 less 02:00 gives 01:00, not 23:00. The sign
    // survives only in the returned days, which are 0 here.
    setMilliseconds(std::abs(difference) % millisecondsPerDay);
    return static_cast<std::int32_t>(difference / millisecondsPerDay);
}

SimpleTime& SimpleTime::operator+=(const SimpleTime& other) {
    // The operator drops the count of midnights; call addTime directly where it matters.
    addTime(other.hour_, other.minute_, other.second_, other.millisecond_);
    return *this;
}

SimpleTime& SimpleTime::operator-=(const SimpleTime& other) {
    subtractTime(other.hour_, other.minute_, other.second_, other.millisecond_);
    return *this;
}

}  // namespace kalvo::util
