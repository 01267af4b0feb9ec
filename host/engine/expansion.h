#pragma once

#include <string>
#include <string_view>

#include "sdk/print/variables.h"

namespace kalvo::host::engine {

/// A text of the template with every `${name}` replaced by that variable, a missing one by nothing. Variables that the
/// template defines are expanded in turn; all others, a taxpayer's values among them, are taken as they stand. Throws
/// `EngineError` for texts that refer to themselves or to one another without measure. The result is cut after
/// `maxLength` bytes.
std::string expand(std::string_view templateText, const print2::FormatStateVariables& variables,
                   std::size_t maxLength = std::string::npos);

/// What `expand` puts in the place of `${name}`.
std::string expandVariable(std::string_view name, const print2::FormatStateVariables& variables);

}  // namespace kalvo::host::engine
