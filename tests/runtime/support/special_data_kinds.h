#pragma once

#include <memory>

#include "runtime/core/meta/meta_datenart.h"

namespace durvanrules_39_0::test {

/// A data kind whose field names are not unique, so that every group adds an index level and has a value of its own.
///
///     /Order (2 instances)            person (index field, default "A"), wanted (text)
///     /Order/Line (200 instances)     code (index field, a number), cost (amount, not negative)
///     /Order/Note (2 instances)       text, author
std::unique_ptr<MetaDatenartVZApp> makeNestedDataKind();

/// A data kind whose sub-areas are known by index fields.
///
///     /Left    leftNumber (names the sub-area), left (amount)
///     /Right   rightNumber (names the sub-area), right (amount)
std::unique_ptr<MetaDatenartVZApp> makeNumberedDataKind();

/// One form part, /Main, with fields of the rarer formats: idNumber, flag (not validated), memo (any length, with line
/// breaks) and since (a date whose day and month may be unknown).
std::unique_ptr<MetaDatenartVZApp> makeRareFormatsDataKind();

}  // namespace durvanrules_39_0::test
