#pragma once

#include <string>
#include <vector>

#include "host/engine/format.h"
#include "host/engine/pdf_document.h"

namespace kalvo::host::engine {

/// A line of the template with its conditions decided and its texts filled in and broken.
struct Row {
    struct Cell {
        const TextFormat* format = nullptr;
        std::vector<std::string> lines{};
    };

    const LineFormat* format = nullptr;
    /// The variables that it was made with.
    print2::BaseIntrusivePtr<print2::FormatStateVariables> variables{};
    Millimetres spaceBefore = 0;
    std::vector<Cell> cells{};
    std::vector<const ShapeFormat*> shapes{};
    /// All cells share their baselines, which the largest font spaces.
    Millimetres leading = 0.01F;
    std::size_t lineCount = 1;

    Millimetres heightOf(std::size_t lines) const { return 2 * format->padding + leading * static_cast<float>(lines); }
    Millimetres height() const { return heightOf(lineCount); }
};

/// The rows of `format` in this state. Throws `EngineError` for a text outside a line, or a line within a line.
std::vector<Row> typeset(const Format& format, const print2::FormatState& state, const PdfDocument& document);

/// Where some of a row's text lines go.
struct Placement {
    std::size_t page = 0;
    Millimetres left = 0;
    Millimetres top = 0;
    std::size_t firstLine = 0;
    std::size_t lineCount = 0;
};

void draw(const Row& row, const Placement& placement, PdfDocument& document);

}  // namespace kalvo::host::engine
