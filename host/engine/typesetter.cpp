/*
 * Turns a template's format into rows whose conditions are decided and whose texts are filled in
 * and broken, then paints such rows onto PDF pages. `typeset` walks the format and needs the
 * document only to measure text, while `draw` changes the document and is told by a `Placement`
 * which lines of a row go where. A row keeps pointers into the format, so the format must outlive
 * the rows. Paging is left to the caller, who can draw one row in several parts by moving
 * `firstLine` on.
 */
#include "host/engine/typesetter.h"

#include <algorithm>

#include "host/engine/engine_error.h"
#include "host/engine/expansion.h"
#include "host/engine/line_breaker.h"
#include "host/engine/win_ansi.h"

namespace kalvo::host::engine {
namespace {

// A 9 point font is 3.175 mm high, which gives a leading of about 3.97 mm and puts the baseline
// about 3.06 mm below the top of its line.
constexpr float leadingPerFontSize = 1.25F;
// Helvetica's capitals then stand in the middle of their line.
constexpr float baselinePerLeading = 0.77F;

// A frame repeats its texts on every page, so a huge value must not cost there more than the part of it that shows.
std::size_t longestContentOf(const TextFormat& text) {
    constexpr std::size_t moreThanALineHolds = 2000;
    // The line limit is capped before the multiplication, so that a huge `maxLines` cannot
    // overflow; 3 lines give 6000 characters.
    return std::min(text.maxLines, std::string::npos / moreThanALineHolds) * moreThanALineHolds;
}

class Typesetter {
public:
    Typesetter(const print2::FormatState& state, const PdfDocument& document)
        : state_(state), variables_(*state.getVariables(print2::Scope::Local)), document_(document) {}

    void add(const Format* format) {
        for (const auto& element : format->elements) {
            std::visit([this](const auto& part) { add(part); }, element);
        }
    }

    std::vector<Row> take() { return std::move(rows_); }

private:
    void add(const Choice& choice) {
        // The first alternative that holds wins and the rest are not evaluated; if none holds, the
        // choice adds nothing. A negated alternative is taken when its condition evaluates to
        // false.
        for (const auto& alternative : choice.alternatives) {
            if (alternative.condition->evaluate(state_) != alternative.negated) {
                add(alternative.format);
                return;
            }
        }
    }

    void add(const LineFormat& line) {
        // Texts and shapes attach themselves to the one open row, so a line inside another would
        // leave it unclear which row they belong to.
        if (openRow_) {
            throw EngineError("Eine Zeile steht in einer anderen Zeile");
        }
        openRow_ = Row{.format = &line, .variables = &variables_, .spaceBefore = line.spaceBefore};
        add(line.parts);
        // One required cell that ended up without lines drops the whole row, including its shapes
        // and its other texts.
        const auto lacksText = [](const Row::Cell& cell) { return cell.format->required && cell.lines.empty(); };
        if (std::ranges::none_of(openRow_->cells, lacksText)) {
            rows_.push_back(std::move(*openRow_));
        }
        // Closes the row whether it was kept or dropped; otherwise the next line would be taken
        // for a nested one.
        openRow_.reset();
    }

    void add(const TextFormat& text) {
        Row& row = openRow();
        const std::string content = toWinAnsi(expand(text.content, variables_, longestContentOf(text)));
        auto lines = breakIntoLines(content, text.width, text.font, text.maxLines, document_);
        // The largest font of the row sets the leading for all its cells. The line count likewise
        // grows to that of the longest cell and starts at 1, so a row without texts still counts
        // one line.
        row.leading = std::max(row.leading, text.font.points * millimetresPerPoint * leadingPerFontSize);
        row.lineCount = std::max(row.lineCount, lines.size());
        row.cells.push_back({&text, std::move(lines)});
    }

    void add(const ShapeFormat& shape) { openRow().shapes.push_back(&shape); }

    Row& openRow() {
        if (!openRow_) {
            throw EngineError("Ein Text, ein Rechteck oder eine Linie steht in keiner Zeile");
        }
        return *openRow_;
    }

    const print2::FormatState& state_;
    print2::FormatStateVariables& variables_;
    const PdfDocument& document_;
    std::optional<Row> openRow_;
    std::vector<Row> rows_;
};

Rectangle outlineOf(const ShapeFormat& shape, Millimetres left, Millimetres top, Millimetres height) {
    if (shape.kind == ShapeFormat::Kind::Background) {
        return {left + shape.x, top, shape.width, height};
    }
    // A rule lies inside the row at either edge: in a row at 100 mm that is 5 mm high, a 0.2 mm
    // rule below starts at 104.8 mm.
    const Millimetres y = shape.kind == ShapeFormat::Kind::RuleAbove ? top : top + height - shape.thickness;
    return {left + shape.x, y, shape.width, shape.thickness};
}

Millimetres indentOf(const std::string& line, const TextFormat& text, const PdfDocument& document) {
    if (text.alignment == Alignment::Left) {
        return 0;
    }
    // In a width of 50 mm a line of 30 mm leaves 20 mm spare, so it is indented by 20 mm when
    // right-aligned and by 10 mm when centred.
    const Millimetres spare = text.width - document.widthOf(line, text.font);
    return text.alignment == Alignment::Right ? spare : spare / 2;
}

}  // namespace

std::vector<Row> typeset(const Format& format, const print2::FormatState& state, const PdfDocument& document) {
    Typesetter typesetter(state, document);
    typesetter.add(&format);
    return typesetter.take();
}

void draw(const Row& row, const Placement& placement, PdfDocument& document) {
    const Millimetres left = placement.left + row.format->x;
    for (const auto* shape : row.shapes) {
        // Shapes come before the texts, so that a background does not cover them, and span only
        // the lines placed here, not the height of the whole row.
        document.fill(placement.page, outlineOf(*shape, left, placement.top, row.heightOf(placement.lineCount)),
                      shape->colour);
    }
    for (const auto& [text, lines] : row.cells) {
        Millimetres baseline = placement.top + row.format->padding + row.leading * baselinePerLeading;
        const std::size_t end = std::min(lines.size(), placement.firstLine + placement.lineCount);
        for (std::size_t line = placement.firstLine; line < end; ++line) {
            document.drawText(placement.page, left + text->x + indentOf(lines[line], *text, document), baseline,
                              lines[line], text->font, text->colour);
            baseline += row.leading;
        }
    }
}

}  // namespace kalvo::host::engine
