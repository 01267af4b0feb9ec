#pragma once

#include <vector>

#include "host/engine/page_template.h"
#include "host/engine/typesetter.h"

namespace kalvo::host::engine {

/// Lets rows flow through the type area, page after page, and puts the template's frames around them. A frame sees
/// the variables of its page's first row. Throws `EngineError` when the frames leave no room for a line.
class Paginator {
public:
    /// The template and the document must outlive the paginator; `state` gives the frames their services.
    Paginator(const PageTemplate& pageTemplate, const print2::FormatState& state, PdfDocument& document);

    void add(std::vector<Row> rows);

    /// What is added between these two calls stays on one page, if it fits on one.
    void beginGroup() { ++openGroups_; }
    void endGroup();

    /// Places what is still waiting and draws the frames, now that the number of pages is known.
    void finish();

private:
    using Variables = print2::BaseIntrusivePtr<print2::FormatStateVariables>;

    struct Extent {
        Millimetres top = 0;
        Millimetres bottom = 0;
    };

    void flushUnlessKept();
    void flush();
    Millimetres heightOfWaitingRows() const;
    void place(const Row& row);
    void startPage(Variables variables);
    std::vector<Row> typesetFrames(std::size_t page, std::size_t pageCount);
    Extent roomWithin(const std::vector<Row>& frameRows) const;
    void drawFrames(std::size_t page);

    const PageTemplate& template_;
    print2::FormatState frameState_;
    PdfDocument& document_;
    std::vector<Variables> pages_;
    std::vector<Row> waiting_;
    int openGroups_ = 0;
    Extent free_;
    Millimetres spaceAfterLastRow_ = 0;
    bool pageIsEmpty_ = true;
};

}  // namespace kalvo::host::engine
