/*
 * Reads the system clock once per call and turns it into local calendar time or into seconds and
 * microseconds since 1970. The seconds and milliseconds of a moment share that reading, so they
 * belong together. The two halves fetched by separate calls can fall on either side of a second's
 * change.
 */
#include "util/time/clock.h"

#include <chrono>

namespace kalvo::util {
namespace {

TimeOfDay readClock() {
    using namespace std::chrono;
    const auto sinceEpoch = system_clock::now().time_since_epoch();
    // Rounding down, not towards zero, keeps the remainder between 0 and 999,999 microseconds even
    // before 1970.
    const auto whole = floor<seconds>(sinceEpoch);
    return {whole.count(), static_cast<std::int32_t>(duration_cast<microseconds>(sinceEpoch - whole).count())};
}

}  // namespace

LocalMoment localMomentNow() {
    const TimeOfDay now = readClock();
    return {localTime(now.seconds), now.microseconds / 1000};
}

void localTimeNow(std::tm& calendar) {
    calendar = localMomentNow().calendar;
}

std::int32_t currentMilliseconds() {
    return localMomentNow().millisecond;
}

int timeOfDay(TimeOfDay* time, TimeZone* zone) {
    if (time != nullptr) {
        *time = readClock();
    }
    if (zone != nullptr) {
        *zone = localTimeZone();
    }
    return 0;
}

void fileTimeToTimeOfDay(TimeOfDay* time, const std::uint64_t* fileTime) {
    constexpr std::uint64_t unitsPerSecond = 10'000'000;
    constexpr std::int64_t secondsFrom1601To1970 = 11'644'473'600;
    if (time != nullptr && fileTime != nullptr) {
        // Dividing while still unsigned makes the quotient small enough for the signed type.
        // 116,444,736,000,000,000 units give second 0; earlier file times give negative seconds
        // with microseconds that still count forward.
        time->seconds = static_cast<std::int64_t>(*fileTime / unitsPerSecond) - secondsFrom1601To1970;
        time->microseconds = static_cast<std::int32_t>(*fileTime % unitsPerSecond / 10);
    }
}

}  // namespace kalvo::util
