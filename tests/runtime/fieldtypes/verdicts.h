/*
 * Asks the factory for a predefined field type by name and compares the number of the verdict it
 * gives on a value with the expected number.
 */
#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "runtime/fieldtypes/feldtyp_factory.h"

namespace durvanrules_39_0 {

inline const IFeldtypVordefiniert& verifierOf(std::string_view typeName) {
    return FeldtypVordefiniertFactory::instance().getFeldtypVordefiniert(typeName);
}

/// Expects, for each value, the number of its `FehlerId`.
inline void expectVerdicts(std::string_view typeName, std::initializer_list<std::pair<std::string_view, int>> cases,
                           const IDefdatenSteuernummer* defdaten = nullptr) {
    for (const auto& [value, id] : cases) {
        // A failed comparison names the type and value and lets the remaining cases run.
        EXPECT_EQ(static_cast<int>(verifierOf(typeName).pruefe(value, defdaten)), id) << typeName << " " << value;
    }
}

}  // namespace durvanrules_39_0
