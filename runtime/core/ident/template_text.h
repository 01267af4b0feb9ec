#pragma once

#include <string_view>

#include "runtime/core/ident/identifier_template.h"

namespace durvanrules_39_0 {

/// Reads the form in which messages carry a template: `path@level@level...`, then optionally `->attribut`, then
/// optionally `#"key"` or `#template`. A level is a number, a range such as `1-99`, `e` for the current index, or one
/// of the markers -2, -4 and -6. So `X@e@1@1-99` is rows 1 to 99 of field X in the current sub-area.
///
/// Throws std::invalid_argument for a text without a level, and boost::bad_lexical_cast for a level that is none.
RtIdentifierTemplate parseTemplate(std::string_view text);

}  // namespace durvanrules_39_0
