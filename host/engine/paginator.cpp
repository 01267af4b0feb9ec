/*
 * Collects rows until they may be separated from what follows, then places them on the current
 * page or the next one. When a page starts, its frames are typeset once just to find the room they
 * leave between head and foot. They are drawn only in finish, when the total number of pages is
 * known, using the variables stored for each page. Rows with a vertical position of their own
 * bypass the flow and are drawn at once.
 */
#include "host/engine/paginator.h"

#include <algorithm>

namespace kalvo::host::engine {
namespace {

// A row of up to so many text lines moves to the next page whole. A longer one starts wherever a few of them fit.
constexpr std::size_t longestUnbrokenRow = 15;
constexpr std::size_t fewestLinesBeforeBreak = 3;

// Stands for the number of pages while the frames are only measured.
constexpr std::size_t manyPages = 99999;

// Keeps rounding from pushing a line that was measured to fit onto the next page.
constexpr Millimetres tolerance = 0.001F;

// Rows of a frame keep both spaces in full, whereas neighbouring rows in the flow share the larger
// of the two.
Millimetres outerHeight(const Row& row) {
    return row.spaceBefore + row.height() + row.format->spaceAfter;
}

// Only for rows whose format has a y, which is dereferenced without a check. Such a row uses up
// none of the page's room.
void drawOutsideFlow(const Row& row, std::size_t page, PdfDocument& document) {
    draw(row, {.page = page, .top = *row.format->y, .lineCount = row.lineCount}, document);
}

}  // namespace

Paginator::Paginator(const PageTemplate& pageTemplate, const print2::FormatState& state, PdfDocument& document)
    : template_(pageTemplate), frameState_(state), document_(document) {
    // No row is known yet, so the frames of the first page see the global variables.
    startPage(state.getVariables(print2::Scope::Global));
}

void Paginator::add(std::vector<Row> rows) {
    for (Row& row : rows) {
        if (row.format->y) {
            drawOutsideFlow(row, pages_.size() - 1, document_);
        } else {
            waiting_.push_back(std::move(row));
            flushUnlessKept();
        }
    }
}

// Must pair with beginGroup. Rows are held back until the count is 0 again, so the outermost of
// nested groups decides.
void Paginator::endGroup() {
    --openGroups_;
    flushUnlessKept();
}

void Paginator::finish() {
    flush();
    for (std::size_t page = 0; page < pages_.size(); ++page) {
        drawFrames(page);
    }
}

void Paginator::flushUnlessKept() {
    // The last waiting row alone decides. A heading with keepWithNext waits, and the row added
    // after it releases both together if it does not ask for the same.
    if (openGroups_ == 0 && !waiting_.empty() && !waiting_.back().format->keepWithNext) {
        flush();
    }
}

void Paginator::flush() {
    // On an empty page a new one would gain nothing, so rows that are too high for any page are
    // placed here and split by place.
    if (!pageIsEmpty_ && !waiting_.empty() && heightOfWaitingRows() > free_.bottom - free_.top) {
        startPage(waiting_.front().variables);
    }
    for (const Row& row : waiting_) {
        place(row);
    }
    waiting_.clear();
}

// Adds up the rows as place would set them. The gap between two rows is the larger of the two
// spaces: 4 after the one and 6 before the other make 6, not 10. A long row ends the sum, because
// only its first three lines have to fit and the rest may run on.
Millimetres Paginator::heightOfWaitingRows() const {
    Millimetres height = 0;
    Millimetres spaceAfter = spaceAfterLastRow_;
    for (const Row& row : waiting_) {
        height += std::max(spaceAfter, row.spaceBefore);
        if (row.lineCount > longestUnbrokenRow) {
            return height + row.heightOf(fewestLinesBeforeBreak);
        }
        height += row.height();
        spaceAfter = row.format->spaceAfter;
    }
    return height;
}

void Paginator::place(const Row& row) {
    for (std::size_t firstLine = 0; firstLine < row.lineCount;) {
        const Millimetres top = free_.top + (pageIsEmpty_ ? 0 : std::max(spaceAfterLastRow_, row.spaceBefore));
        // heightOf(0) is what the row takes up besides its lines, and it is needed again on each
        // page that shows a part of the row.
        const Millimetres room = std::max(0.F, free_.bottom + tolerance - top - row.heightOf(0));
        // The cast rounds down to whole lines: a room of 13 with a leading of 5 takes two. The
        // clamp to 0 above matters here, as a negative value must not be converted to an unsigned
        // number.
        const std::size_t lineCount = std::min(row.lineCount - firstLine, static_cast<std::size_t>(room / row.leading));
        if (lineCount > 0) {
            draw(row, {pages_.size() - 1, template_.formats.typeArea.x, top, firstLine, lineCount}, document_);
            free_.top = top + row.heightOf(lineCount);
            pageIsEmpty_ = false;
            firstLine += lineCount;
        } else if (pageIsEmpty_) {
            // A fresh page offers the most room there is. Without this throw the loop would add
            // pages forever.
            throw EngineError("Auf der Seite ist kein Platz fuer eine Zeile");
        }
        if (firstLine < row.lineCount) {
            startPage(row.variables);
        }
    }
    spaceAfterLastRow_ = row.format->spaceAfter;
}

void Paginator::startPage(Variables variables) {
    pages_.push_back(std::move(variables));
    free_ = roomWithin(typesetFrames(document_.addPage(), manyPages));
    pageIsEmpty_ = true;
}

std::vector<Row> Paginator::typesetFrames(std::size_t page, std::size_t pageCount) {
    const std::size_t number = page + 1;
    frameState_.resumeFrame(pages_[page]);
    auto& variables = frameState_.pushFrame();
    variables.setStringVariable("haru.seitennummer", std::to_string(number));
    variables.setStringVariable("haru.seitengesamt", std::to_string(pageCount));

    std::vector<Row> rows;
    for (const PageFrame& frame : template_.frames) {
        // Both ends are included and pages count from 1, so a frame for 2 to 5 is skipped on page
        // index 0 and typeset on the indexes 1 to 4.
        if (frame.firstPage <= number && number <= frame.lastPage) {
            std::ranges::move(typeset(*frame.format, frameState_, document_), std::back_inserter(rows));
        }
    }
    return rows;
}

// With a type area from 20 to 270, a head row of 15 and a foot row of 10 leave 35 to 260 for the
// flow.
Paginator::Extent Paginator::roomWithin(const std::vector<Row>& frameRows) const {
    const Rectangle& area = template_.formats.typeArea;
    Extent room{area.y, area.y + area.height};
    for (const Row& row : frameRows) {
        if (row.format->atFoot) {
            room.bottom -= outerHeight(row);
        } else if (!row.format->y) {
            room.top += outerHeight(row);
        }
    }
    return room;
}

void Paginator::drawFrames(std::size_t page) {
    const Rectangle& area = template_.formats.typeArea;
    const auto rows = typesetFrames(page, pages_.size());
    Millimetres head = area.y;
    // Foot rows are stacked downwards from the end of the flow's room, so the last of them ends at
    // the lower edge of the type area.
    Millimetres foot = roomWithin(rows).bottom;
    for (const Row& row : rows) {
        if (row.format->y) {
            drawOutsideFlow(row, page, document_);
            continue;
        }
        Millimetres& top = row.format->atFoot ? foot : head;
        draw(row, {page, area.x, top + row.spaceBefore, 0, row.lineCount}, document_);
        top += outerHeight(row);
    }
}

}  // namespace kalvo::host::engine
