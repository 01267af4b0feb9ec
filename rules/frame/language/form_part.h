#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string_view>

#include "runtime/core/ident/index.h"

namespace kalvo_77_2017 {

/// The form parts that have rules, in the order in which a full check runs them.
enum class FormPart { Vorsatzdat, EUER, AVEUER, SZE, SE, AVSE, ER };

inline constexpr std::array formParts{FormPart::Vorsatzdat, FormPart::EUER, FormPart::AVEUER, FormPart::SZE,
                                      FormPart::SE,         FormPart::AVSE, FormPart::ER};

/// The running number of every form instance: a form part is filed at most once, for the declaration or for a partner.
inline constexpr durvanrules_39_0::Index onlyInstance = 1;

/// The first segment of the paths of the form part's fields and rules.
constexpr std::string_view elementName(FormPart part) {
    constexpr std::array<std::string_view, formParts.size()> names{"Vorsatzdat", "EUER", "AVEUER", "SZE",
                                                                   "SE",         "AVSE", "ER"};
    return names[static_cast<std::size_t>(part)];
}

/// Throws std::invalid_argument for any other name.
constexpr FormPart formPartNamed(std::string_view element) {
    for (const FormPart part : formParts) {
        if (elementName(part) == element) {
            return part;
        }
    }
    throw std::invalid_argument("Formularteil ohne Regeln");
}

/// Whether the form part is filed once for each partner, and not once for the declaration.
constexpr bool isFiledPerPartner(FormPart part) {
    return part == FormPart::SE || part == FormPart::AVSE || part == FormPart::ER;
}

}  // namespace kalvo_77_2017
