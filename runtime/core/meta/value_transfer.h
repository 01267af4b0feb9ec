#pragma once

#include <string>

#include "runtime/core/api/meta_feld.h"

namespace durvanrules_39_0 {

/// Answers `IMetaFeld::KEY_WertTransformation`: a value of `quellFeld` as a valid value of the target field. Throws
/// std::runtime_error when there is none, and for wrong parameters.
std::string transformiereWert(const IMetaFeld& quellFeld, const MetaParams& params);

}  // namespace durvanrules_39_0
