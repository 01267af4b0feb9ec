#pragma once

#include <string_view>
#include <utility>

#include "runtime/core/formats/datums_text.h"
#include "runtime/core/formats/format_records.h"

namespace durvanrules_39_0 {

/// The start and the end of a date range.
using BereichsHaelften = std::pair<std::string_view, std::string_view>;

/// Cuts at the first separator, or in the middle if the separator is empty. A text without it is both halves.
BereichsHaelften teileBereich(std::string_view text, std::string_view trenner);

/// The years of start and end, for halves that have none of their own. May throw as `parseDatumOhnePruefung` does.
std::pair<int, int> ergaenzeBereichsJahre(std::string_view muster, const BereichsHaelften& haelften, JahresModus modus,
                                          int jahr, bool tagMonatMitPunkt);

/// The two halves, each normalised with its year.
std::pair<DatumsText, DatumsText> bildeBereichsTexte(std::string_view wert, std::string_view trenner,
                                                     std::string_view muster, bool tagMonatMitPunkt, JahresModus modus,
                                                     int jahr);

}  // namespace durvanrules_39_0
