#pragma once

#include <string_view>

#include "runtime/core/formats/pruef_information.h"

namespace durvanrules_39_0 {

/// Reports a value with too few or too many characters. A limit below 1 is no limit.
PruefErgebnis pruefeTextLaenge(const PruefInformation& info, int minLaenge, int maxLaenge);

/// -1, 0 or 1, byte by byte, with a to z as A to Z. Bytes beyond ASCII sort first.
int vergleicheTexte(std::string_view a, std::string_view b);

}  // namespace durvanrules_39_0
