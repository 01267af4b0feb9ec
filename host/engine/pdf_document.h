#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "host/engine/style.h"

namespace kalvo::host::engine {

/// A PDF of A4 pages in Helvetica, built in memory. Texts are WinAnsi. Every page can be drawn on until the end. A
/// failure of the PDF library is thrown as `EngineError`, at the latest by `finish`.
class PdfDocument {
public:
    PdfDocument();
    ~PdfDocument();

    void setTitle(const std::string& title);

    /// Answers the new page's position, counted from 0.
    std::size_t addPage();

    Millimetres widthOf(char character, Font font) const;
    Millimetres widthOf(std::string_view text, Font font) const;

    void drawText(std::size_t page, Millimetres x, Millimetres baseline, const std::string& text, Font font,
                  Colour colour);
    void fill(std::size_t page, const Rectangle& rectangle, Colour colour);

    /// The bytes of the file.
    std::string finish();

private:
    struct Library;

    std::unique_ptr<Library> library_;
    /// For regular and bold type, each character's width at a size of one point.
    std::array<std::array<Millimetres, 256>, 2> widths_{};
};

}  // namespace kalvo::host::engine
