#pragma once

#include <boost/date_time/posix_time/ptime.hpp>

#include "runtime/core/values/zub_rational_number.h"

namespace durvanrules_39_0 {

enum class DateUnit { Year = 1, Month = 2, Day = 5, Hour = 11, Minute = 12, Second = 13 };

/// A point in time as a rule sees it. That of an empty field, of one that is not applicable, or of a text that is no
/// date, is not-a-date-time. Values compare by their point in time alone.
class ZUBDate {
public:
    explicit ZUBDate(boost::posix_time::ptime value = {}, bool empty = false, bool undefined = false)
        : value_(value), empty_(empty), undefined_(undefined) {}

    boost::posix_time::ptime value() const { return value_; }
    bool isRegular() const { return !value_.is_special(); }
    bool isEmpty() const { return empty_; }
    bool isUndefined() const { return undefined_; }

    bool operator==(const ZUBDate& other) const { return value_ == other.value_; }

private:
    boost::posix_time::ptime value_;
    bool empty_;
    bool undefined_;
};

/// The year, month, day, hour, minute or second of a date. UNDEFINED or EMPTY when the date is; else 0 when it is not
/// regular.
ZUBRationalNumber datePart(const ZUBDate& date, DateUnit unit);

/// The number of whole units from one date to another, as `datePlus` adds them. The special cases are those of
/// `datePart`.
ZUBRationalNumber dateDifference(const ZUBDate& from, const ZUBDate& to, DateUnit unit);

/// The date so many whole units later; not-a-date-time when that leaves the calendar. Years keep the end of a month
/// (28.02.2015 gives 29.02.2016), months never raise the day (28.02. gives 28.03.).
ZUBDate datePlus(const ZUBDate& date, const ZUBRationalNumber& amount, DateUnit unit);

}  // namespace durvanrules_39_0
