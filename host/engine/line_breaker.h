#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "host/engine/pdf_document.h"

namespace kalvo::host::engine {

/// Breaks WinAnsi text into lines no wider than `width`: at a line break, else at the last blank or behind the last
/// slash or hyphen that fits, else by character. Text beyond `maxLines` gives way to an ellipsis. A blank text has no
/// lines.
std::vector<std::string> breakIntoLines(std::string_view text, Millimetres width, Font font, std::size_t maxLines,
                                        const PdfDocument& document);

}  // namespace kalvo::host::engine
