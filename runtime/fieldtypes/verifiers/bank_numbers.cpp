/*
 * Checks BICs and IBANs in steps and returns the error of the first one that fails. Each check
 * starts with a layout pattern, which also guarantees the length that the later substr() calls
 * need. Both then look up the country in one table; only the IBAN goes on to use its account
 * pattern and the check digits.
 */
#include "runtime/fieldtypes/verifiers/bank_numbers.h"

#include <algorithm>

#include <boost/algorithm/string/case_conv.hpp>

#include "runtime/core/values/pattern.h"
#include "runtime/fieldtypes/check_digits.h"

namespace durvanrules_39_0 {
namespace {

struct Country {
    std::string_view code;
    std::string_view account;  ///< The pattern of what follows the code and the two check digits of an IBAN.
};

constexpr Country countries[] = {
    {"AT", "[0-9]{16}"},
    {"BE", "[0-9]{12}"},
    {"BG", "[A-Z]{4}[0-9]{6}[a-zA-Z0-9]{8}"},
    {"CH", "[0-9]{5}[a-zA-Z0-9]{12}"},
    {"CY", "[0-9]{8}[a-zA-Z0-9]{16}"},
    {"CZ", "[0-9]{20}"},
    {"DE", "[0-9]{18}"},
    {"DK", "[0-9]{14}"},
    {"EE", "[0-9]{16}"},
    {"ES", "[0-9]{20}"},
    {"FI", "[0-9]{14}"},
    {"FR", "[0-9]{10}[a-zA-Z0-9]{11}[0-9]{2}"},
    {"GB", "[A-Z]{4}[0-9]{14}"},
    {"GI", "[A-Z]{4}[a-zA-Z0-9]{15}"},
    {"GR", "[0-9]{7}[a-zA-Z0-9]{16}"},
    {"HR", "[0-9]{17}"},
    {"HU", "[0-9]{24}"},
    {"IE", "[A-Z]{4}[0-9]{14}"},
    {"IS", "[0-9]{22}"},
    {"IT", "[A-Z][0-9]{10}[a-zA-Z0-9]{12}"},
    {"LI", "[0-9]{5}[a-zA-Z0-9]{12}"},
    {"LT", "[0-9]{16}"},
    {"LU", "[0-9]{3}[a-zA-Z0-9]{13}"},
    {"LV", "[A-Z]{4}[a-zA-Z0-9]{13}"},
    {"MC", "[0-9]{10}[a-zA-Z0-9]{11}[0-9]{2}"},
    {"MT", "[A-Z]{4}[0-9]{5}[a-zA-Z0-9]{18}"},
    {"NL", "[A-Z]{4}[0-9]{10}"},
    {"NO", "[0-9]{11}"},
    {"PL", "[0-9]{24}"},
    {"PT", "[0-9]{21}"},
    {"RO", "[A-Z]{4}[a-zA-Z0-9]{16}"},
    {"SE", "[0-9]{20}"},
    {"SI", "[0-9]{15}"},
    {"SK", "[0-9]{20}"},
    {"SM", "[A-Z][0-9]{10}[a-zA-Z0-9]{12}"},
};

/// Their banks have a BIC with the territory's own code, but French account numbers.
constexpr std::string_view frenchTerritories[] = {"BL", "GF", "GP", "MF", "MQ", "PM", "RE", "YT"};

// Compares case exactly, so a country code in small letters passes the layout patterns but is not
// found. The pointer leads into the constant table and stays valid.
const Country* findCountry(std::string_view code) {
    const Country* country = std::ranges::find(countries, code, &Country::code);
    return country != std::end(countries) ? country : nullptr;
}

// Matches German IBANs whose last ten digits, the account number, are all zero.
bool isGermanAccountZero(std::string_view iban) {
    return iban.starts_with("DE") && iban.ends_with("0000000000");
}

// The first four characters go to the end before the test, so "DE12345" becomes "345DE12". Letters
// are raised because some account patterns admit small ones. Needs at least four characters, or
// substr() throws.
bool hasValidCheckDigits(std::string_view iban) {
    std::string rotated = std::string(iban.substr(4)).append(iban.substr(0, 4));
    boost::algorithm::to_upper(rotated, std::locale::classic());
    return passesMod97(rotated);
}

}  // namespace

FehlerId BICVerifier::pruefe(std::string_view value, const IDefdatenSteuernummer*) const {
    static const Pattern layout("[a-zA-Z]{6}[0-9a-zA-Z]{2}([0-9a-zA-Z]{3})?");
    if (!layout.matches(value)) {
        return FehlerId::BicAufbau;
    }
    const std::string_view code = value.substr(4, 2);
    // The territories must stay sorted for the binary search. They are kept out of the country
    // table, so an IBAN cannot begin with their codes.
    const bool known = findCountry(code) != nullptr || std::ranges::binary_search(frenchTerritories, code);
    return known ? FehlerId::Gueltig : FehlerId::BicLand;
}

FehlerId IBANVerifier::pruefe(std::string_view value, const IDefdatenSteuernummer*) const {
    static const Pattern layout("[a-zA-Z]{2}[0-9]{2}[0-9a-zA-Z]{1,30}");
    if (!layout.matches(value)) {
        return FehlerId::IbanAufbau;
    }
    const Country* country = findCountry(value.substr(0, 2));
    if (country == nullptr) {
        return FehlerId::IbanLand;
    }
    // An account number of zeros fits the German pattern, so it is tested separately and reported
    // as the same layout error.
    if (!cachedPattern(country->account).matches(value.substr(4)) || isGermanAccountZero(value)) {
        return FehlerId::IbanAufbauDesLandes;
    }
    return hasValidCheckDigits(value) ? FehlerId::Gueltig : FehlerId::IbanPruefziffer;
}

}  // namespace durvanrules_39_0
