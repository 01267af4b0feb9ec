/*
 * Checks time of day, calendar date, their combination and the clock conversions. Dates are
 * compared with the standard calendar or with fixed texts, and times are written out through
 * format or turned into milliseconds. Several tests change one object step by step, so their later
 * expectations build on the earlier calls. Only the test of the current time depends on the
 * machine's clock and zone.
 */
#include <chrono>
#include <limits>

#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <boost/numeric/conversion/converter_policies.hpp>
#include <gtest/gtest.h>

#include "util/time/clock.h"
#include "util/time/kalvo_date.h"

namespace kalvo::util {
namespace {

TEST(SimpleTime, HasATwelveHourClock) {
    const std::pair<int, const char*> cases[] = {
        {0, "12 am"}, {11, "11 am"}, {12, "12 pm"}, {13, "01 pm"}, {23, "11 pm"}};
    for (const auto& [hour, text] : cases) {
        EXPECT_EQ(SimpleTime(hour, 0, 0, 0).format("%I %p"), text);
    }
}

TEST(SimpleTime, AddsRoundTheClockAndSubtractsToADistance) {
    SimpleTime time(23, 59, 59, 999);
    // 23:59:59.999 plus 1:00:00.002 is 25:00:00.001; the full day is returned as the carry and
    // 01:00:00.001 stays.
    EXPECT_EQ(time.addTime(1, 0, 0, 2), 1);
    EXPECT_EQ(time.format("%T.%X"), "01:00:00.001");
    // The result is the distance, not a time before midnight: 01:00:00.001 and 03:00:00.001 lie
    // two hours apart, with no day carried.
    EXPECT_EQ(time.subtractTime(3, 0, 0, 1), 0);
    EXPECT_EQ(time.format("%T.%X"), "02:00:00.000");
    EXPECT_LT(time - SimpleTime(0, 0, 0, 1), time);
}

TEST(SimpleTime, CountsWhatIsOutOfRangeAsZero) {
    // Hour 24 and second -1 count as zero one by one, the valid fields stay: one minute and 5 ms
    // are 60'005 ms.
    SimpleTime time(24, 1, -1, 5);
    EXPECT_EQ(time.toMilliseconds(), 60'005);
    time.setSeconds(86'399);
    EXPECT_EQ(time.getTimeText(), "23:59:59");
    time.setSeconds(4'294'968);  // In 32 bits this would be 704 milliseconds.
    EXPECT_EQ(time.toMilliseconds(), 0);
}

TEST(SimpleDate, AgreesWithTheStandardCalendarOnEveryDayOfItsCycle) {
    using namespace std::chrono;
    const sys_days first = year(1) / January / 1;
    // The Gregorian calendar repeats after 400 years, which are 146'097 days, so this range covers
    // a full cycle and some days of the next.
    for (int offset = 0; offset < 147'000; ++offset) {
        const year_month_day expected = first + days(offset);
        const SimpleDate date = SimpleDate(1, 1, 1) + offset;
        ASSERT_EQ(year(date.getYear()) / date.getMonth() / date.getDay(), expected) << offset;
        ASSERT_EQ(date.dayNumber(), offset + 1);
    }
}

TEST(SimpleDate, ConvertsToMillisecondsAndBack) {
    SimpleDate date(1, 1, 1);
    // The last millisecond of a day must still give that day.
    date.setFromMilliseconds(SimpleDate(2016, 12, 31).toMilliseconds() + millisecondsPerDay - 1);
    EXPECT_EQ(date.getText(), "31.12.2016");
    EXPECT_EQ(date.dayOfYear(), 366);
    // Day 366 less 306 is day 60, which after the 31 days of January is 29 February.
    EXPECT_EQ((date - 306).getText(), "29.02.2016");
}

TEST(SimpleDate, TakesAnyFieldValues) {
    constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max();
    // A month past December is the following January however large it is: 99 is not spread over
    // several years.
    EXPECT_EQ(SimpleDate(2016, 99, 1), SimpleDate(2017, 1, 1));
    EXPECT_GT(SimpleDate(max, max, max).toMilliseconds(), SimpleDate(2017, 1, 1).toMilliseconds());
    // Going back beyond the first day stops there instead of overflowing.
    EXPECT_EQ((SimpleDate(2017, 1, 1) - max).getText(), "01.01.0001");
}

TEST(KalvoDate, ReplacesEveryCode) {
    const KalvoDate date(SimpleDate(2017, 3, 9), SimpleTime(14, 5, 8, 7));
    // Several codes differ from strftime: %D and %F put the day first, %e gives 3 although the day
    // is 9, and %X below gives the milliseconds. Unknown codes and a single "%" at the end stay as
    // they are.
    EXPECT_EQ(date.format("%c|%C %d %D %e %F %m %y %Y"), "14:05:08 09.03.2017|20 09 09.03.17 3 09.03.2017 03 17 2017");
    EXPECT_EQ(date.format("%H %M %r %R %S %T %X %q %"), "14 05 02:05:08 pm 14:05 08 14:05:08 007 %q %");
}

TEST(KalvoDate, ReadsTexts) {
    EXPECT_EQ(KalvoDate("24.12.2017 14:05:09").getText(), "14:05:09 24.12.2017");
    // The time may be left out as a whole, which means midnight, but not in part.
    EXPECT_EQ(KalvoDate("1.2.2017").getText(), "00:00:00 01.02.2017");
    EXPECT_THROW(KalvoDate("24.12."), boost::bad_lexical_cast);
    EXPECT_THROW(KalvoDate("24.12.2017 14:05"), boost::bad_lexical_cast);
}

TEST(KalvoDate, ReadsTimestampsLeniently) {
    KalvoDate date;
    EXPECT_TRUE(parseTimestamp("20171224140509", date));
    // A blank text is refused and must leave the date alone, which the next line checks against
    // the value read before.
    EXPECT_FALSE(parseTimestamp(" ", date));
    EXPECT_EQ(date, KalvoDate("24.12.2017 14:05:09"));
    // Missing fields become zero, even day and month, so the result need not be a calendar date.
    // Unreadable text is accepted as well and gives year 0.
    EXPECT_TRUE(parseTimestamp("2018", date));
    EXPECT_EQ(date.getText(), "00:00:00 00.00.2018");
    EXPECT_TRUE(parseTimestamp("x", date));
    EXPECT_EQ(date.getYear(), 0);
}

TEST(KalvoDate, SubtractsToADistanceAndItsDirection) {
    const KalvoDate earlier("31.12.2016 23:00:00");
    const KalvoDate later = KalvoDate("01.01.2017 01:03:04") + 100;
    // The flag is true when the left side is later; the numbers are the same either way. The 100
    // ms added above come first, then 2 hours, 3 minutes, 4 seconds and 0 days.
    EXPECT_EQ(later - earlier, (KalvoDateDifference{true, 100, 2, 3, 4, 0}));
    EXPECT_EQ(earlier - later, (KalvoDateDifference{false, 100, 2, 3, 4, 0}));
    // The years lie 4'000'000'000 apart, too much for a signed 32-bit number.
    EXPECT_THROW(KalvoDate("1.1.2000000000") - KalvoDate("1.1.-2000000000"), boost::numeric::positive_overflow);
}

TEST(Clock, NowIsTheSystemTimeInTheLocalZone) {
    TimeOfDay before;
    TimeOfDay after;
    timeOfDay(&before, nullptr);
    const KalvoDate now;
    timeOfDay(&after, nullptr);
    // Both bounds are cut to milliseconds like the value between them, so equality has to be
    // allowed.
    EXPECT_LE(KalvoDate(LocalMoment{localTime(before.seconds), before.microseconds / 1000}), now);
    EXPECT_GE(KalvoDate(LocalMoment{localTime(after.seconds), after.microseconds / 1000}), now);

    const std::time_t christmas2017 = 1'514'116'800;
    // gmtime keeps the expected text independent of the local zone.
    EXPECT_EQ(KalvoDate(LocalMoment{*std::gmtime(&christmas2017)}).getText(), "12:00:00 24.12.2017");
}

TEST(Clock, ConvertsFileTimes) {
    // File times count units of 100 ns, and the first number is the Unix epoch in them. The
    // remaining 25'000'019 units are 2'500'001.9 microseconds, of which the fraction is cut off.
    const std::uint64_t fileTime = 116'444'736'000'000'000 + 25'000'019;
    TimeOfDay time;
    fileTimeToTimeOfDay(&time, &fileTime);
    EXPECT_EQ(time.seconds, 2);
    EXPECT_EQ(time.microseconds, 500'001);
}

}  // namespace
}  // namespace kalvo::util
