#pragma once

#include <string>
#include <string_view>

// The keys that a printout spells out. One that is not known gives "Schlüssel unbekannt".

namespace kalvo::print2 {

/// `key` is a number, so "011" is "11".
std::string_view legalFormText(std::string_view key);

/// `key` has two digits.
std::string_view religionText(std::string_view key, int assessmentYear);

/// The key of a religion that a field of its own may name.
inline constexpr std::string_view otherReligion = "10";

/// The id of that field for the religion field with this id; empty when it has none.
std::string freeTextFieldOf(std::string_view religionFieldId);

}  // namespace kalvo::print2
