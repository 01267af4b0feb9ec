/*
 * Turns failed parameter checks into exceptions and composes the German texts for them.
 */
#include "runtime/fieldtypes/takeover/parameters.h"

#include <array>

namespace durvanrules_39_0 {

void require(bool condition, std::string_view message) {
    if (!condition) {
        throw std::runtime_error(std::string(message));
    }
}

std::string parameterCountMustBe(std::string_view demand) {
    return std::string("Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss ").append(demand);
}

std::string parameterMust(std::size_t position, std::string_view demand) {
    // Positions count from zero: 0 gives "erste" and 3 gives "vierte". From 4 on, `at` throws
    // instead of reading past the end.
    static constexpr std::array ordinals{"erste", "zweite", "dritte", "vierte"};
    return std::string("Der ")
        .append(ordinals.at(position))
        .append(" zusaetzlich zum Schluessel uebergebene Parameter muss ")
        .append(demand);
}

}  // namespace durvanrules_39_0
