/*
 * Builds dates out of numbers or out of other dates, and tests whether a date is valid. Missing
 * knowledge travels in the empty and undefined flags and not as exceptions, and the two tests read
 * these flags to choose their answer.
 */
#include "runtime/core/rules/date_primitives.h"

#include <limits>
#include <stdexcept>

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "runtime/core/formats/datums_text.h"

namespace durvanrules_39_0 {
namespace {

using boost::posix_time::ptime;

bool isUncertain(const ZUBRationalNumber& number) {
    return number.mayBeLarger() || number.mayBeSmaller();
}

// 0, which the calendar rejects, for what would not survive the narrowing.
std::uint16_t toDatePart(const ZUBRationalNumber& number) {
    const std::int64_t value = number.isInvalid() ? 0 : number.toInteger();
    // Narrowing 65537 to 16 bits would give 1, a believable month; as 0 it is rejected.
    return value < 0 || value > std::numeric_limits<std::uint16_t>::max() ? 0 : static_cast<std::uint16_t>(value);
}

}  // namespace

ZUBDate makeDate(const ZUBRationalNumber& year, const ZUBRationalNumber& month, const ZUBRationalNumber& day) {
    const bool undefined = year.isUndefined() || month.isUndefined() || day.isUndefined();
    if (undefined || isUncertain(year) || isUncertain(month) || isUncertain(day)) {
        // Undefined wins over empty: an undefined year with an uncertain day gives a date that is
        // undefined and not empty.
        return ZUBDate({}, !undefined, undefined);
    }
    try {
        return ZUBDate(ptime(boost::gregorian::date(toDatePart(year), toDatePart(month), toDatePart(day))));
    } catch (const std::out_of_range&) {
        // The calendar's exceptions for a bad year, month or day derive from std::out_of_range, so
        // 30 February ends here.
        return ZUBDate();
    }
}

ZUBDate withTimeOf(const ZUBDate& date, const ZUBDate& time) {
    return ZUBDate(kombiniere(date.value(), time.value()), date.isEmpty() || time.isEmpty(),
                   date.isUndefined() || time.isUndefined());
}

TriState isValidDate(const ZUBDate& date) {
    return holdsIf(date.isRegular() && !date.isEmpty() && !date.isUndefined());
}

TriState isInvalidDate(const ZUBDate& date) {
    // An undefined date fails this test and isValidDate as well, so the two are not opposites.
    if (date.isRegular() || date.isUndefined()) {
        return TriState::Fails;
    }
    return date.isEmpty() ? TriState::HoldsUncertainly : TriState::Holds;
}

}  // namespace durvanrules_39_0
