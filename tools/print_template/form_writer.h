#pragma once

#include <iosfwd>

#include "runtime/core/api/meta_data_validierung.h"
#include "tools/print_template/outline.h"

namespace kalvo::tools {

/// Writes the `vordruck` element of a form part: every field that has a form line, in the order of the lines and under
/// the outline's headings. Throws `std::runtime_error` when the headings do not follow the lines.
void writeForm(std::ostream& out, const FormOutline& outline, const durvanrules_39_0::IMetaDataValidierung& meta);

}  // namespace kalvo::tools
