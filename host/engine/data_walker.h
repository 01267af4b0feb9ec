#pragma once

#include <span>

#include "host/engine/data_block.h"
#include "host/engine/paginator.h"

namespace kalvo::host::engine {

/// Walks the template's `laufdaten` over the block, tells the attendants, and hands the rows to the paginator. Each
/// node is given only the entries of its own fields and is skipped when it has none, so the work grows with the values
/// present, whatever their partner and row numbers are.
class DataWalker {
public:
    /// All arguments must outlive the walker; `service` is the one in `state`.
    DataWalker(const PageTemplate& pageTemplate, print2::FormatState& state,
               print2::DataSetServiceKalvoDataImpl& service, const PdfDocument& document, Paginator& paginator);

    void run();

private:
    using Entries = std::span<Entry>;
    using Index = plugin2::iface::Index;

    void walkChildren(const ContentNode& parent, Entries entries);
    void walkRepetitions(const ContentNode& node, Entries entries);
    void walkInstance(const ContentNode& node, Entries entries, Index number);
    void announce(const ContentNode& node, Index number);
    void printHeading(const ContentNode& node);
    void printField(const ContentNode& node, const Entry& entry);
    void printStatic(const ContentNode& node);
    const print2::DataField& moveTo(const Entry& entry);

    const PageTemplate& template_;
    print2::FormatState& state_;
    print2::DataSetServiceKalvoDataImpl& service_;
    const PdfDocument& document_;
    Paginator& paginator_;
    const plugin2::iface::IPrintIdentifier* current_ = nullptr;
};

}  // namespace kalvo::host::engine
