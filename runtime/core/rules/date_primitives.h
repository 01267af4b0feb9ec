#pragma once

#include "runtime/core/values/tri_state.h"
#include "runtime/core/values/zub_date.h"
#include "runtime/core/values/zub_rational_number.h"

namespace durvanrules_39_0 {

/// The parts of a date, as `datePart` gives them.
inline ZUBRationalNumber getYear(const ZUBDate& date) {
    return datePart(date, DateUnit::Year);
}

inline ZUBRationalNumber getMonth(const ZUBDate& date) {
    return datePart(date, DateUnit::Month);
}

inline ZUBRationalNumber getDay(const ZUBDate& date) {
    return datePart(date, DateUnit::Day);
}

/// The date with these parts, at midnight. It is undefined when a part is, empty when a part is uncertain, and
/// not-a-date-time then and when the calendar has no such day.
ZUBDate makeDate(const ZUBRationalNumber& year, const ZUBRationalNumber& month, const ZUBRationalNumber& day);

/// The day of `date` at the time of day of `time`, with the flags of both.
ZUBDate withTimeOf(const ZUBDate& date, const ZUBDate& time);

/// Holds for a regular date that is neither empty nor undefined.
TriState isValidDate(const ZUBDate& date);

/// Holds for a text that is no date, and uncertainly for an empty field.
TriState isInvalidDate(const ZUBDate& date);

}  // namespace durvanrules_39_0
