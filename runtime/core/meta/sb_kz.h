#pragma once

#include <map>
#include <string_view>

#include "runtime/core/api/meta_feld.h"

namespace durvanrules_39_0 {

/// A field's Sachbereich and Kennzahl entries, by the indexes of the instance to which each belongs.
std::map<Indexes, SbKz> baueSbKz(const FieldRecord& field);

/// The answer of `IMetaFeld::getSbKz`.
const SbKz& sucheSbKz(const IMetaFeld& field, const Indexes& indexes, std::string_view indexFieldValue);

}  // namespace durvanrules_39_0
