#pragma once

#include <cstdint>
#include <ctime>

#include "util/operating_system.h"

namespace kalvo::util {

/// One reading of the system clock, in local time.
struct LocalMoment {
    std::tm calendar{};
    std::int32_t millisecond = 0;
};

LocalMoment localMomentNow();

/// The two halves of `localMomentNow`, each from a reading of its own.
void localTimeNow(std::tm& calendar);
std::int32_t currentMilliseconds();

/// The time since 1 January 1970, UTC.
struct TimeOfDay {
    std::int64_t seconds = 0;
    std::int32_t microseconds = 0;
};

/// Tells the current time and the local time zone, each unless its pointer is null. Always returns 0.
int timeOfDay(TimeOfDay* time, TimeZone* zone);

/// Converts a file time, in units of 100 nanoseconds since 1 January 1601. Does nothing when a pointer is null.
void fileTimeToTimeOfDay(TimeOfDay* time, const std::uint64_t* fileTime);

}  // namespace kalvo::util
