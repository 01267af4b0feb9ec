#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>

// Check-digit arithmetic. A routine reads as many characters of `digits` as it is given factors, from the first on;
// those must be digits.

namespace durvanrules_39_0 {

/// Whether the text consists of exactly `count` digits.
bool isDigits(std::string_view text, std::size_t count);

/// The value of the digit at that position. Throws std::out_of_range beyond the end.
constexpr int digitAt(std::string_view digits, std::size_t position) {
    return digits.at(position) - '0';
}

/// The sum of a number's decimal digits.
int crossSum(int number);

/// What `sum` lacks to the next multiple of `modulus`; 0 if it is one.
constexpr int complement(int sum, int modulus) {
    return (modulus - sum % modulus) % modulus;
}

/// The sum of digit times factor.
int weightedSum(std::string_view digits, std::span<const int> factors);

inline int weightedSum(std::string_view digits, std::initializer_list<int> factors) {
    return weightedSum(digits, std::span(factors));
}

/// The sum of the cross sums of digit times factor. With the factors 1 and 2 in turn it is the Luhn sum.
int weightedCrossSum(std::string_view digits, std::initializer_list<int> factors);

/// The remainder of a decimal number of any length.
int modText(std::string_view digits, int modulus);

/// Whether a text that ends in its check digits passes ISO 7064 MOD 97-10. The capitals count 10 to 35, "+" 36 and
/// "*" 37; any other character that is no digit fails.
bool passesMod97(std::string_view text);

/// The check digit of ISO 7064 MOD 11,10. Throws std::invalid_argument unless the text is one or more digits.
int mod11Mod10(std::string_view digits);

/// Whether the last digit is the ISO 7064 MOD 11,10 check digit of those before it.
bool endsInMod11Mod10(std::string_view digits);

/// The check digit fills the weighted sum up to a multiple of 11.
bool passesElferVerfahren(std::string_view digits, std::span<const int> factors, int checkDigit);

/// Each digit is shifted by its summand, weighted and reduced to one digit by cross sums; the check digit fills the
/// sum up to a multiple of 10. Reads one digit for each summand, and requires a factor for each.
bool passesZweierVerfahren(std::string_view digits, std::span<const int> factors, std::span<const int> summands,
                           int checkDigit);

}  // namespace durvanrules_39_0
