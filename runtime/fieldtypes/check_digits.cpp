/*
 * Computes the sums and remainders behind check digits and tests numbers against them. The
 * weighted sums feed the two Verfahren tests, which turn a sum into the expected digit through
 * complement, while passesMod97 rests on modText. mod11Mod10 works digit by digit, and
 * endsInMod11Mod10 compares its result with the last digit. Nothing is kept between calls.
 */
#include "runtime/fieldtypes/check_digits.h"

#include <stdexcept>
#include <string>

#include "runtime/core/text/strings.h"

namespace durvanrules_39_0 {

bool isDigits(std::string_view text, std::size_t count) {
    return text.size() == count && isAllDigits(text);
}

int crossSum(int number) {
    int sum = 0;
    for (; number != 0; number /= 10) {
        sum += number % 10;
    }
    return sum;
}

int weightedSum(std::string_view digits, std::span<const int> factors) {
    int sum = 0;
    for (std::size_t i = 0; i < factors.size(); ++i) {
        sum += digitAt(digits, i) * factors[i];
    }
    return sum;
}

int weightedCrossSum(std::string_view digits, std::initializer_list<int> factors) {
    int sum = 0;
    std::size_t position = 0;
    for (const int factor : factors) {
        sum += crossSum(digitAt(digits, position++) * factor);
    }
    return sum;
}

int modText(std::string_view digits, int modulus) {
    int rest = 0;
    for (const char digit : digits) {
        // Reducing at each step keeps the value small: with modulus 97 it is at most 969 before
        // the division, however long the text is.
        rest = (10 * rest + digit - '0') % modulus;
    }
    return rest;
}

bool passesMod97(std::string_view text) {
    constexpr std::string_view alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ+*";
    std::string digits;
    for (const char c : text) {
        const std::size_t value = alphabet.find(c);
        if (value == std::string_view::npos) {
            return false;
        }
        digits += std::to_string(value);
    }
    return modText(digits, 97) == 1;
}

int mod11Mod10(std::string_view digits) {
    if (digits.empty() || !isAllDigits(digits)) {
        throw std::invalid_argument("Der uebergebene Wert '" + std::string(digits) + "' ist fehlerhaft.");
    }
    int product = 10;
    for (const char digit : digits) {
        const int sum = (digit - '0' + product) % 10;
        // A sum of 0 counts as 10, otherwise the product would become 0. For "1" the sum is 1 and
        // the product 2, so the check digit is 9.
        product = 2 * (sum == 0 ? 10 : sum) % 11;
    }
    return (11 - product) % 10;
}

bool endsInMod11Mod10(std::string_view digits) {
    const int expected = mod11Mod10(withoutLast(digits));
    return digitAt(digits, digits.size() - 1) == expected;
}

bool passesElferVerfahren(std::string_view digits, std::span<const int> factors, int checkDigit) {
    // A complement of 10, as for the sum 12, equals no single digit, so such a number fails.
    return complement(weightedSum(digits, factors), 11) == checkDigit;
}

bool passesZweierVerfahren(std::string_view digits, std::span<const int> factors, std::span<const int> summands,
                           int checkDigit) {
    int sum = 0;
    for (std::size_t i = 0; i < summands.size(); ++i) {
        // Digit 7 with summand 9 and factor 512 gives 6 * 512 = 3072, then 12, then 3.
        int product = (digitAt(digits, i) + summands[i]) % 10 * factors[i];
        while (product > 9) {
            product = crossSum(product);
        }
        sum += product;
    }
    return complement(sum, 10) == checkDigit;
}

}  // namespace durvanrules_39_0
