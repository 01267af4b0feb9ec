#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace kalvo::util {

struct LocalMoment;

inline constexpr std::int64_t millisecondsPerDay = 86'400'000;

/// A time of day. Its fields take any value; an hour, minute or second out of range counts as 0 in calculations.
class SimpleTime {
public:
    /// The current local time.
    SimpleTime();
    explicit SimpleTime(const LocalMoment& moment);
    SimpleTime(std::int32_t hour, std::int32_t minute, std::int32_t second, std::int32_t millisecond);

    std::int32_t getHour() const { return hour_; }
    std::int32_t getMinute() const { return minute_; }
    std::int32_t getSecond() const { return second_; }
    std::int32_t getMillisecond() const { return millisecond_; }
    void setHour(std::int32_t hour) { hour_ = hour; }
    void setMinute(std::int32_t minute) { minute_ = minute; }
    void setSecond(std::int32_t second) { second_ = second; }
    void setMillisecond(std::int32_t millisecond) { millisecond_ = millisecond; }

    /// The time since midnight.
    std::int64_t toMilliseconds() const;
    std::int32_t toSeconds() const;

    /// Sets all fields from the time since midnight; a total outside one day gives midnight.
    void setMilliseconds(std::int64_t total);
    void setSeconds(std::int32_t total);

    /// Reads "HH:MM:SS". Throws `boost::bad_lexical_cast` when a piece is not a number.
    void setFromText(std::string_view text);

    std::string getHoursText() const;         ///< "14", code %H
    std::string getHours12Text() const;       ///< "02", code %I
    std::string getMinutesText() const;       ///< "05", code %M
    std::string getSecondsText() const;       ///< "09", code %S
    std::string getMillisecondsText() const;  ///< "007", code %X
    std::string getAmPm() const;              ///< "pm", code %p
    std::string getHoursMinutesText() const;  ///< "14:05", code %R
    std::string getTimeText() const;          ///< "14:05:09", code %T
    std::string getTime12Text() const;        ///< "02:05:09 pm", code %r

    /// The pattern with each of the codes above replaced by its text.
    std::string format(std::string_view pattern) const;

    /// Moves the time forward, round the clock; returns the number of midnights passed.
    std::int32_t addTime(std::int32_t hours, std::int32_t minutes, std::int32_t seconds, std::int32_t milliseconds);

    /// Becomes the distance between this time and the given one; returns the whole days of their difference.
    std::int32_t subtractTime(std::int32_t hours, std::int32_t minutes, std::int32_t seconds,
                              std::int32_t milliseconds);

    SimpleTime& operator+=(const SimpleTime& other);
    SimpleTime& operator-=(const SimpleTime& other);
    SimpleTime operator+(const SimpleTime& other) const { return SimpleTime(*this) += other; }
    SimpleTime operator-(const SimpleTime& other) const { return SimpleTime(*this) -= other; }

    bool operator==(const SimpleTime& other) const { return toMilliseconds() == other.toMilliseconds(); }
    std::strong_ordering operator<=>(const SimpleTime& other) const {
        return toMilliseconds() <=> other.toMilliseconds();
    }

private:
    std::int32_t hour_;
    std::int32_t minute_;
    std::int32_t second_;
    std::int32_t millisecond_;
};

}  // namespace kalvo::util
