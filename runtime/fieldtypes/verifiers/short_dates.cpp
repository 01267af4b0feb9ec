/*
 * Checks dates with two-digit years by matching the layout first and then testing the calendar.
 */
#include "runtime/fieldtypes/verifiers/short_dates.h"

#include <chrono>

#include "runtime/core/text/strings.h"
#include "runtime/core/values/pattern.h"

namespace durvanrules_39_0 {
namespace {

FehlerId pruefeDatum(std::string_view tag, std::string_view monat, std::string_view jahr) {
    // Years mean 2000 to 2099. ok() knows leap years: 29.02.24 is valid, 29.02.23 is not.
    const auto datum = std::chrono::year(2000 + toLong(jahr)) / toLong(monat) / toLong(tag);
    return datum.ok() ? FehlerId::Gueltig : FehlerId::Datum;
}

}  // namespace

FehlerId DatumMMJJVerifier::pruefe(std::string_view value, const IDefdatenSteuernummer*) const {
    static const Pattern layout(R"(([0-9]{2})\.([0-9]{2}))");
    Matcher datum(layout, value);
    // The day is fixed at 01, which every month has, so only the month can fail. Groups are read
    // only after a match.
    return datum.matches() ? pruefeDatum("01", datum.group(1), datum.group(2)) : FehlerId::Datum;
}

FehlerId DatumTTMMJJVerifier::pruefe(std::string_view value, const IDefdatenSteuernummer*) const {
    static const Pattern layout(R"(([0-9]{2})\.([0-9]{2})\.([0-9]{2}))");
    Matcher datum(layout, value);
    return datum.matches() ? pruefeDatum(datum.group(1), datum.group(2), datum.group(3)) : FehlerId::Datum;
}

}  // namespace durvanrules_39_0
