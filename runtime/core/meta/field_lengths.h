#pragma once

#include <optional>

#include "runtime/core/formats/darstellungs_information_intern.h"
#include "runtime/core/formats/format_definition.h"

namespace durvanrules_39_0 {

/// The shortest and the longest value of a field, in characters.
struct Lengths {
    int min = 0;
    int max = 0;
};

/// The lengths that a free text or a closed enumeration shows in place of those its format enforces; none for other
/// formats.
std::optional<Lengths> shownTextLengths(const IFormatDefinition& format);

/// Whether display options change how long the format's values are: they do for dates and for yes and no.
bool hasDisplayLengths(const IFormatDefinition& format);

/// Requires `hasDisplayLengths(format)`.
Lengths displayLengths(const IFormatDefinition& format, const DarstellungsInformationIntern& darstellung);

}  // namespace durvanrules_39_0
