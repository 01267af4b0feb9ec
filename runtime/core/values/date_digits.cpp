/*
 * Checks a date text against a pattern of equal length by reading digits at the pattern's token
 * positions and letting the calendar decide. The only outside state is today's local date, which
 * settles the century of a two-digit year, so the answer for such texts can change with the clock.
 */
#include "runtime/core/values/date_digits.h"

#include <chrono>
#include <optional>

#include <boost/date_time/gregorian/gregorian_types.hpp>

#include "runtime/core/text/strings.h"

namespace durvanrules_39_0 {
namespace {

constexpr int yearWithoutLeapDay = 1970;

/// The latest year with these last two digits that has begun.
int mitJahrhundert(int kurzesJahr) {
    const int heute = currentYear();
    // In 2024, 30 gives 2024 - 94 = 1930, while 24 gives 2024 - 0 = 2024.
    return heute - (heute - kurzesJahr) % 100;
}

}  // namespace

int currentYear() {
    return boost::gregorian::day_clock::local_day().year();
}

bool isValidDate(std::string_view text, std::string_view muster) {
    if (text.size() != muster.size()) {
        return false;
    }
    bool nurZiffern = true;
    const auto lies = [&](std::string_view token) -> std::optional<int> {
        const std::size_t position = muster.find(token);
        if (position == std::string_view::npos) {
            return std::nullopt;
        }
        const std::string_view ziffern = text.substr(position, token.size());
        nurZiffern = nurZiffern && isAllDigits(ziffern);
        return toLong(ziffern);
    };
    const std::optional<int> tag = lies("dd");
    const std::optional<int> monat = lies("MM");
    std::optional<int> jahr = lies("yyyy");
    // "yy" is also found inside "yyyy", so a four-digit year must win.
    if (const std::optional<int> kurzesJahr = lies("yy"); kurzesJahr && !jahr) {
        jahr = mitJahrhundert(*kurzesJahr);
    }
    return nurZiffern && (monat || (jahr && !tag)) &&
           (std::chrono::year(jahr.value_or(yearWithoutLeapDay)) / monat.value_or(1) / tag.value_or(1)).ok();
}

}  // namespace durvanrules_39_0
