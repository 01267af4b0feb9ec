#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace kalvo::util {

struct LocalMoment;

/// False for every year before 1.
bool isLeapYear(std::int32_t year);

/// The days of the year that lie before `month`: none before January, all of them for a month above 12.
std::int32_t daysBeforeMonth(std::int32_t month, std::int32_t year);

/// The month of the day that lies `index` days behind 1 January; at least 1 and at most 12.
std::int32_t monthOfDayOfYear(std::int32_t index, std::int32_t year);

/// A date of the proleptic Gregorian calendar. Its fields take any value.
class SimpleDate {
public:
    /// Today, in local time.
    SimpleDate();
    explicit SimpleDate(const LocalMoment& moment);
    SimpleDate(std::int32_t year, std::int32_t month, std::int32_t day);

    std::int32_t getYear() const { return year_; }
    std::int32_t getMonth() const { return month_; }
    std::int32_t getDay() const { return day_; }
    void setYear(std::int32_t year) { year_ = year; }
    void setMonth(std::int32_t month) { month_ = month; }
    void setDay(std::int32_t day) { day_ = day; }

    /// Reads "DD.MM.YYYY". Throws `boost::bad_lexical_cast` when a piece is not a number.
    void setFromText(std::string_view text);

    /// 1 for 1 January of the year 1, and 1 for 1 January of this year.
    std::int64_t dayNumber() const;
    std::int64_t dayOfYear() const;

    /// The day number in milliseconds. It stops growing beyond some hundred million years.
    std::int64_t toMilliseconds() const;

    /// The inverse of `toMilliseconds`. Here and in the arithmetic below, no result lies before the day number 1.
    void setFromMilliseconds(std::int64_t milliseconds);

    std::string getYearText() const;         ///< "2017", code %Y
    std::string getYearShortText() const;    ///< "17", code %y
    std::string getCenturyText() const;      ///< "20", code %C
    std::string getMonthText() const;        ///< "03", code %m
    std::string getMonthNumberText() const;  ///< "3", code %e
    std::string getDayText() const;          ///< "09", code %d
    std::string getShortDateText() const;    ///< "09.03.17", code %D
    std::string getDateText() const;         ///< "09.03.2017", code %F
    std::string getText() const { return getDateText(); }

    /// The pattern with each of the codes above replaced by its text.
    std::string format(std::string_view pattern) const;

    void addDays(std::int32_t days);
    void subtractDays(std::int32_t days);

    SimpleDate& operator+=(std::int32_t days);
    SimpleDate& operator-=(std::int32_t days);
    SimpleDate operator+(std::int32_t days) const { return SimpleDate(*this) += days; }
    SimpleDate operator-(std::int32_t days) const { return SimpleDate(*this) -= days; }

    bool operator==(const SimpleDate& other) const { return dayNumber() == other.dayNumber(); }
    std::strong_ordering operator<=>(const SimpleDate& other) const { return dayNumber() <=> other.dayNumber(); }

private:
    std::int32_t year_;
    std::int32_t month_;
    std::int32_t day_;
};

}  // namespace kalvo::util
