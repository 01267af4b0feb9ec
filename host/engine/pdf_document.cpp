/*
 * Wraps libharu behind an interface that measures in millimetres from the top of the page. The
 * constructor loads the two fonts and tabulates their character widths, so measuring text needs no
 * further call to the library. Pages are added and drawn on in any order through their positions.
 * libharu reports errors to a callback that keeps the first one; the constructor, addPage and
 * finish turn it into an exception, while drawing calls leave it to be found later.
 */
#include "host/engine/pdf_document.h"

#include <type_traits>
#include <vector>

#include <hpdf.h>

#include "host/engine/engine_error.h"

namespace kalvo::host::engine {
namespace {

// libharu keeps a node's pages in an array of limited size, so a long document needs a tree of pages.
constexpr HPDF_UINT pagesPerNode = 512;
constexpr std::size_t longestTitle = 250;

// Called from C, so it must not throw. The first error is the one that explains the others.
void recordError(HPDF_STATUS error, HPDF_STATUS /*detail*/, void* firstError) noexcept {
    auto& status = *static_cast<HPDF_STATUS*>(firstError);
    if (status == HPDF_OK) {
        status = error;
    }
}

HPDF_REAL toPoints(Millimetres length) {
    return length / millimetresPerPoint;
}

// The colour holds red, green and blue in one byte each, from high to low: 0xFF8000 gives 1, about
// 0.5 and 0. The fill colour is part of the page's state, so it is written only when it changes.
void setColour(HPDF_Page page, Colour colour) {
    const auto share = [colour](int shift) { return static_cast<HPDF_REAL>((colour >> shift) & 0xFF) / 255; };
    const HPDF_RGBColor current = HPDF_Page_GetRGBFill(page);
    if (current.r != share(16) || current.g != share(8) || current.b != share(0)) {
        HPDF_Page_SetRGBFill(page, share(16), share(8), share(0));
    }
}

}  // namespace

// libharu keeps the address of firstError for its callback. The member therefore stands before the
// document, so that it outlives it, and the struct lives on the heap, so that the address does not
// change.
struct PdfDocument::Library {
    HPDF_STATUS firstError = HPDF_OK;
    std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, decltype(&HPDF_Free)> document{HPDF_New(recordError, &firstError),
                                                                                    HPDF_Free};
    std::array<HPDF_Font, 2> fonts{};
    std::vector<HPDF_Page> pages;

    void throwOnError() const {
        // HPDF_New answers null when it fails, which counts as an error even if no status was
        // recorded.
        if (!document || firstError != HPDF_OK) {
            throw EngineError("Die PDF-Bibliothek meldet den Fehler " + std::to_string(firstError));
        }
    }
};

PdfDocument::PdfDocument() : library_(std::make_unique<Library>()) {
    library_->throwOnError();
    auto* document = library_->document.get();
    HPDF_SetCompressionMode(document, HPDF_COMP_TEXT);
    // Has to come before the first page, because libharu refuses the setting once pages exist.
    HPDF_SetPagesConfiguration(document, pagesPerNode);
    library_->fonts = {HPDF_GetFont(document, "Helvetica", "WinAnsiEncoding"),
                       HPDF_GetFont(document, "Helvetica-Bold", "WinAnsiEncoding")};
    library_->throwOnError();

    for (std::size_t weight = 0; weight < widths_.size(); ++weight) {
        // Codes below the blank keep the width 0 from the initialisation.
        for (std::size_t code = ' '; code < widths_[weight].size(); ++code) {
            const auto character = static_cast<HPDF_BYTE>(code);
            const auto thousandths = HPDF_Font_TextWidth(library_->fonts[weight], &character, 1).width;
            // libharu gives widths in thousandths of the font size. The "A" of Helvetica is 667,
            // so at a size of one point it is 0.667 points wide, which is then converted to
            // millimetres.
            widths_[weight][code] = static_cast<float>(thousandths) / 1000 * millimetresPerPoint;
        }
    }
}

PdfDocument::~PdfDocument() = default;

void PdfDocument::setTitle(const std::string& title) {
    // WinAnsi has one byte per character, so the cut cannot split one.
    HPDF_SetInfoAttr(library_->document.get(), HPDF_INFO_TITLE, title.substr(0, longestTitle).c_str());
}

std::size_t PdfDocument::addPage() {
    auto* page = HPDF_AddPage(library_->document.get());
    // Checked before the page is used or stored, so that the list holds no null handles.
    library_->throwOnError();
    HPDF_Page_SetSize(page, HPDF_PAGE_SIZE_A4, HPDF_PAGE_PORTRAIT);
    library_->pages.push_back(page);
    return library_->pages.size() - 1;
}

Millimetres PdfDocument::widthOf(char character, Font font) const {
    // WinAnsi characters above 127 are negative where char is signed, and the cast keeps them from
    // indexing before the table. The flag bold picks the row, 0 or 1.
    return widths_[font.bold][static_cast<unsigned char>(character)] * font.points;
}

Millimetres PdfDocument::widthOf(std::string_view text, Font font) const {
    Millimetres width = 0;
    for (const char character : text) {
        width += widthOf(character, font);
    }
    return width;
}

void PdfDocument::drawText(std::size_t page, Millimetres x, Millimetres baseline, const std::string& text, Font font,
                           Colour colour) {
    auto* handle = library_->pages.at(page);
    setColour(handle, colour);
    HPDF_Page_BeginText(handle);
    HPDF_Page_SetFontAndSize(handle, library_->fonts[font.bold], font.points);
    // PDF counts upwards from the lower edge of the page. On a page 297 high, a baseline 20 below
    // the top lies at 277.
    HPDF_Page_TextOut(handle, toPoints(x), toPoints(pageHeight - baseline), text.c_str());
    HPDF_Page_EndText(handle);
}

void PdfDocument::fill(std::size_t page, const Rectangle& rectangle, Colour colour) {
    auto* handle = library_->pages.at(page);
    setColour(handle, colour);
    // PDF expects the lower left corner, so the height is subtracted as well: a rectangle at 20
    // with a height of 10 starts at 267 on a page 297 high.
    HPDF_Page_Rectangle(handle, toPoints(rectangle.x), toPoints(pageHeight - rectangle.y - rectangle.height),
                        toPoints(rectangle.width), toPoints(rectangle.height));
    HPDF_Page_Fill(handle);
}

std::string PdfDocument::finish() {
    auto* document = library_->document.get();
    // Drawing calls do not check for errors themselves, so one that occurred in them surfaces
    // here, before anything is saved.
    library_->throwOnError();
    HPDF_SaveToStream(document);
    library_->throwOnError();

    // The stream has to be saved before its size is known, and the reading position is reset so
    // that the bytes are read from the start.
    HPDF_UINT32 size = HPDF_GetStreamSize(document);
    std::string bytes(size, '\0');
    HPDF_ResetStream(document);
    HPDF_ReadFromStream(document, reinterpret_cast<HPDF_BYTE*>(bytes.data()), &size);
    library_->throwOnError();
    return bytes;
}

}  // namespace kalvo::host::engine
