/*
 * Checks VAT identification numbers in two stages: form and length here, then the country's own
 * rule in a validator found by country code. The general verifier cuts the code off the value,
 * while the German one supplies "DE" itself. Both then meet in isValidIn, so a validator gets the
 * number without its code.
 */
#include "runtime/fieldtypes/verifiers/vat_numbers.h"

#include "runtime/core/text/strings.h"
#include "runtime/core/text/utf8.h"
#include "runtime/core/values/pattern.h"
#include "runtime/fieldtypes/vat/validator.h"

namespace durvanrules_39_0 {
namespace {

constexpr std::string_view germany = "DE";
constexpr std::size_t germanLength = 9;
constexpr std::size_t shortestLength = 5;
constexpr std::size_t longestLength = 12;

// A country without a validator makes the number invalid; it does not throw.
bool isValidIn(std::string_view country, std::string_view number) {
    const IUstIdNrValidator* validator = findValidator(getUstIdNrValidatoren(), country);
    return validator != nullptr && validator->validate(number);
}

}  // namespace

FehlerId UStIdNrVerifier::pruefe(std::string_view value, const IDefdatenSteuernummer*) const {
    // Only the Dutch rule lets "+" and "*" pass.
    static const Pattern layout("[A-Z]{2}[a-zA-Z0-9+*]*");
    if (!layout.matches(value)) {
        return FehlerId::UStIdNrAufbau;
    }
    const std::string_view country = value.substr(0, 2);
    const std::string_view number = value.substr(2);
    // Comes before the general limits, which would let a German number of 5 to 12 characters
    // through.
    if (country == germany && number.size() != germanLength) {
        return FehlerId::UStIdNrLaengeDeutschland;
    }
    if (number.size() < shortestLength) {
        return FehlerId::UStIdNrZuKurz;
    }
    if (number.size() > longestLength) {
        return FehlerId::UStIdNrZuLang;
    }
    return isValidIn(country, number) ? FehlerId::Gueltig : FehlerId::UStIdNrUngueltig;
}

FehlerId DeutscheUStIdNrVerifier::pruefe(std::string_view value, const IDefdatenSteuernummer*) const {
    // Counts characters, not bytes: eight digits and an "ä" take ten bytes, yet pass here and are
    // reported as a fault of form below.
    if (utf8Laenge(value) != germanLength) {
        return FehlerId::DeutscheUStIdNrLaenge;
    }
    if (!isAllDigits(value) || value.starts_with('0')) {
        return FehlerId::DeutscheUStIdNrAufbau;
    }
    return isValidIn(germany, value) ? FehlerId::Gueltig : FehlerId::DeutscheUStIdNrUngueltig;
}

}  // namespace durvanrules_39_0
