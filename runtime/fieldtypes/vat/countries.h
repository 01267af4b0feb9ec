#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "runtime/core/text/strings.h"
#include "runtime/fieldtypes/vat/validator.h"

namespace durvanrules_39_0 {

/// The base of a country's validator.
template <char First, char Second>
class UstIdNrValidatorBase : public IUstIdNrValidator {
public:
    static constexpr char laendercode[] = {First, Second, '\0'};

    std::string_view getLaendercode() const final { return laendercode; }

protected:
    /// The number that `count` digits make, from `position` on.
    static int numberAt(std::string_view digits, std::size_t position, std::size_t count) {
        return toLong(digits.substr(position, count));
    }

    static bool isBetween(int number, int lowest, int highest) { return number >= lowest && number <= highest; }
    static bool isLetter(char c) { return isBetween(c, 'A', 'Z'); }
    static bool isOneOf(char c, std::string_view characters) { return characters.find(c) != std::string_view::npos; }
};

template <typename... Validators>
UstIdNrValidatoren makeValidatoren() {
    UstIdNrValidatoren validatoren;
    (validatoren.emplace(Validators::laendercode, std::make_unique<Validators>()), ...);
    return validatoren;
}

/// The countries that check all their numbers in one way.
UstIdNrValidatoren countriesWithOneForm();

/// The countries whose numbers differ by their age or by their holder.
UstIdNrValidatoren countriesWithSeveralForms();

}  // namespace durvanrules_39_0
