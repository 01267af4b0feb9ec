#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace durvanrules_39_0 {

/// The tax offices from `first` to `last`, by their four-digit numbers.
struct OfficeRange {
    int first;
    int last = first;
};

/// How a state numbers the files of its unit-value assessments.
struct EWAzState {
    /// The digits between the office and the check digit.
    struct Layout {
        std::size_t storedLength;  ///< Of the whole number.
        /// A regular expression for how they are typed; "_" stands where a separator may stand.
        std::string_view groups;
        /// What they must satisfy beyond being digits; null for nothing. Is given the whole stored number.
        bool (*isPlausible)(std::string_view digits) = nullptr;
    };

    std::string_view abbreviation;
    int number;                     ///< What the numbers of its offices begin with.
    std::size_t shownOfficeDigits;  ///< Counted from the end of the office's four.
    Layout layout;
    /// The check-digit method, for a stored number that fits the layout.
    bool (*passesCheck)(std::string_view digits, int checkDigit);
    std::span<const OfficeRange> offices;
};

/// All 16 states.
std::span<const EWAzState> ewAzStates();

}  // namespace durvanrules_39_0
