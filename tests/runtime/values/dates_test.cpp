/*
 * Checks calendar arithmetic on dates that may be missing: differences in whole units, additions,
 * single parts and comparisons. Differences and additions are tested from tables and have to agree
 * on how month ends are treated, so a change to one usually needs the other. Results outside the
 * calendar become a date without a value, and a missing operand passes its state on to the result.
 */
#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <gtest/gtest.h>

#include "runtime/core/values/comparisons.h"
#include "runtime/core/values/zub_date.h"

namespace durvanrules_39_0 {
namespace {

ZUBDate on(int year, int month, int day, int hour = 0) {
    return ZUBDate({boost::gregorian::date(year, month, day), boost::posix_time::hours(hour)});
}

TEST(ZUBDate, DifferencesCountWholeUnits) {
    // Incomplete units are cut towards zero: from 2 June 2017 back to 3 June 2015 is a day short
    // of two years and gives -1. The end of January to the end of February is a full month. A year
    // from 28 February 2015 is complete only on 29 February 2016, as both are month ends. The
    // century in seconds is 36,524 days times 86,400, which exceeds signed 32 bits.
    const struct {
        ZUBDate from, to;
        DateUnit unit;
        std::int64_t expected;
    } cases[] = {
        {on(2017, 1, 31), on(2017, 2, 28), DateUnit::Month, 1},
        {on(2017, 2, 1), on(2017, 2, 28), DateUnit::Month, 0},
        {on(2017, 2, 28), on(2017, 3, 28), DateUnit::Month, 1},
        {on(2017, 4, 30), on(2017, 5, 29), DateUnit::Month, 0},
        {on(2017, 3, 31), on(2017, 1, 31), DateUnit::Month, -2},
        {on(2015, 2, 28), on(2016, 2, 28), DateUnit::Year, 0},
        {on(2015, 2, 28), on(2016, 2, 29), DateUnit::Year, 1},
        {on(2017, 6, 2), on(2015, 6, 3), DateUnit::Year, -1},
        {on(2017, 3, 1), on(2017, 3, 2, 23), DateUnit::Day, 1},
        {on(2017, 3, 2), on(2017, 3, 1), DateUnit::Minute, -1440},
        {on(1900, 1, 1), on(2000, 1, 1), DateUnit::Second, 3'155'673'600},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(dateDifference(row.from, row.to, row.unit).toInteger(), row.expected) << "case " << &row - cases;
    }
}

TEST(ZUBDate, AdditionsFollowTheCalendarAndEndWithIt) {
    // Adding a year keeps a month end at the month end, but adding a month keeps the day: 28
    // February becomes 28 March. A fractional amount is cut, so 1,9 counts as 1. The last four
    // rows leave the calendar; 2017 + 7983 is the year 10000, one past the last that Boost can
    // represent.
    const struct {
        ZUBDate date;
        const char* amount;
        DateUnit unit;
        ZUBDate expected;
    } cases[] = {
        {on(2015, 2, 28), "1", DateUnit::Year, on(2016, 2, 29)},
        {on(2017, 1, 31), "1", DateUnit::Month, on(2017, 2, 28)},
        {on(2017, 2, 28), "1,9", DateUnit::Month, on(2017, 3, 28)},
        {on(2017, 1, 1), "-1", DateUnit::Hour, on(2016, 12, 31, 23)},
        {on(2017, 1, 1), "7983", DateUnit::Year, ZUBDate()},
        {on(2017, 1, 1), "-99999", DateUnit::Month, ZUBDate()},
        {on(2017, 1, 1), "-3000000", DateUnit::Day, ZUBDate()},
        {on(2017, 1, 1), "9223372036854775807", DateUnit::Day, ZUBDate()},
    };
    for (const auto& row : cases) {
        EXPECT_TRUE(datePlus(row.date, ZUBRationalNumber(row.amount), row.unit) == row.expected) << row.amount;
    }
}

TEST(ZUBDate, MissingDatesPassTheirFlagsOn) {
    const ZUBDate empty({}, true, false);
    EXPECT_EQ(datePart(on(2017, 6, 30), DateUnit::Month).toInteger(), 6);
    EXPECT_TRUE(datePart(empty, DateUnit::Year).mayBeSmaller());
    EXPECT_TRUE(dateDifference(empty, ZUBDate({}, false, true), DateUnit::Day).isUndefined());
    // A missing amount gives an empty date, an invalid amount an undefined one.
    EXPECT_TRUE(datePlus(on(2017, 1, 1), ZUBRationalNumber::EMPTY, DateUnit::Day).isEmpty());
    EXPECT_TRUE(datePlus(on(2017, 1, 1), ZUBRationalNumber::INVALID, DateUnit::Day).isUndefined());
    // NotEqual fails too when a date is missing, so it is not the negation of Equal.
    EXPECT_EQ(compareDates(Operator::NotEqual, empty, on(2017, 1, 1)), TriState::Fails);
    EXPECT_EQ(compareDates(Operator::Less, on(2016, 1, 1), on(2017, 1, 1)), TriState::Holds);
}

}  // namespace
}  // namespace durvanrules_39_0
