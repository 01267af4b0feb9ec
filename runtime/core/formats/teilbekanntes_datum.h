#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/formats/datums_text.h"
#include "runtime/core/formats/format_records.h"
#include "runtime/fieldtypes/formal_text.h"

// A partly known date has zeros in place of its unknown parts, as in 00.05.2017.

namespace durvanrules_39_0 {

/// How the text writes a part; empty if its pattern or the text lacks that part.
std::string getTeilText(const DatumsText& datum, const DatumsBestandteil& teil);

/// Does nothing if the pattern or the text lacks that part.
void setzeTeilText(DatumsText& datum, const DatumsBestandteil& teil, std::string_view text);

bool istNullTeil(const DatumsText& datum, const DatumsBestandteil& teil);

/// Gives the unknown parts values that parse, and answers which parts those were.
std::vector<DatumsBestandteil> ersetzeNullTeile(DatumsText& datum);
void stelleNullTeileWiederHer(DatumsText& datum, const std::vector<DatumsBestandteil>& teile);

/// Makes an unknown month and day the first or the last one.
void ergaenzeTeilbekanntesDatum(DatumsText& datum, DatumsErgaenzung ergaenzung);

/// The objection to the zeros of a date, or `FormalText::Keiner`. Throws std::runtime_error for an unknown `art`.
FormalText pruefeTeilbekanntesDatum(const DatumsText& datum, TeilBekanntArt art);

}  // namespace durvanrules_39_0
