#pragma once

#include <string_view>

namespace durvanrules_39_0 {

/// The year of today's local date.
int currentYear();

/// Whether the digits at the places of "dd", "MM" and "yyyy" or "yy" make a date; all other places are ignored. A
/// two-digit year is the latest such year that has begun.
bool isValidDate(std::string_view text, std::string_view muster);

}  // namespace durvanrules_39_0
