/*
 * Prints the running data by descending through the template's content nodes and the sorted
 * entries together. Each level cuts its span into slices, one for each child, and repeating nodes
 * cut theirs again by repetition number, until single values are typeset and passed to the
 * paginator. What formats and attendants see is shared state: the stack of variable frames and the
 * current field of the service. Both are therefore set before the attendants are called and before
 * anything is typeset.
 */
#include "host/engine/data_walker.h"

#include <algorithm>

#include "host/services/number_text.h"
#include "sdk/print/variable_names.h"

namespace kalvo::host::engine {
namespace {

using plugin2::iface::Index;
using print2::formatting::templates::indexed::FormatTemplate;
using Kind = ContentNode::Kind;

// Keeps a local frame with a node's variables open.
class Frame {
public:
    Frame(print2::FormatState& state, const ContentNode& node) : state_(state) {
        auto& variables = state.pushFrame();
        for (const auto& [name, value] : node.variables.entries()) {
            variables.setVariable(name, value);
        }
    }
    // A copy would pop the same frame a second time.
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;
    // Runs also when typesetting throws, so that each push keeps its pop and frames close in
    // reverse order.
    ~Frame() { state_.popFrame(); }

private:
    print2::FormatState& state_;
};

class FormInstance final : public print2::IteratorAttendant::FormInstance {
public:
    explicit FormInstance(std::string name) : template_{std::move(name)} {}
    const FormatTemplate& getTemplate() const override { return template_; }

private:
    FormatTemplate template_;
};

// The number that tells the repetitions of a node apart.
Index repetitionOf(const Entry& entry, Kind kind) {
    // For a value with the number 3 and the indexes {2, 5}, a form is told apart by 2, a sub-area
    // by 3 and rows by 5.
    switch (kind) {
        case Kind::Form:
            return entry.identifier->getIndexes().front();
        case Kind::SubArea:
            return entry.identifier->getNumber();
        default:
            return entry.identifier->getIndexes().back();
    }
}

// Text that is no number, a space of nought or less, and one of a page's height or more all count
// as no request. NaN does too, since its comparisons are false.
Millimetres requestedSpace(const print2::FormatState& state) {
    const auto space =
        parseNumber<float>(state.getVariables(print2::Scope::Local)->getText(print2::spaceBeforeVariable));
    return space && *space > 0 && *space < pageHeight ? *space : 0;
}

}  // namespace

DataWalker::DataWalker(const PageTemplate& pageTemplate, print2::FormatState& state,
                       print2::DataSetServiceKalvoDataImpl& service, const PdfDocument& document, Paginator& paginator)
    : template_(pageTemplate), state_(state), service_(service), document_(document), paginator_(paginator) {}

void DataWalker::run() {
    // The spans handed down all point into this vector and reorder it in place, so it has to live
    // until the walk ends.
    auto entries = collectEntries(*service_.getPrintDaten(), template_.fieldIds);
    const Frame frame(state_, template_.content);
    walkChildren(template_.content, entries);
}

// Expects `entries` sorted by field, and children whose `endOfFields` does not decrease. With the
// ends 2 and 5 and entries for the fields 0, 1, 1 and 3, the first child gets three entries and
// the second gets one.
void DataWalker::walkChildren(const ContentNode& parent, Entries entries) {
    for (const ContentNode& node : parent.children) {
        const auto end = std::ranges::lower_bound(entries, node.endOfFields, {}, &Entry::field);
        const Entries own(entries.begin(), end);
        entries = entries.subspan(own.size());

        if (node.kind == Kind::Static) {
            printStatic(node);
        } else if (node.kind == Kind::Field) {
            for (const Entry& entry : own) {
                printField(node, entry);
            }
        } else if (node.kind != Kind::Block) {
            walkRepetitions(node, own);
        } else if (!own.empty()) {
            // A block opens once however many values it has; its number is not looked at, hence
            // the 0.
            walkInstance(node, own, 0);
        }
    }
}

// Sorts only this node's slice, so siblings keep their order. The last indexes 2, 1, 2 give
// repetition 1 with one entry and then repetition 2 with two; gaps between numbers cost nothing.
void DataWalker::walkRepetitions(const ContentNode& node, Entries entries) {
    const auto numberOf = [&node](const Entry& entry) { return repetitionOf(entry, node.kind); };
    // Stable, so that each repetition's entries are still in the order of their fields.
    std::ranges::stable_sort(entries, {}, numberOf);
    while (!entries.empty()) {
        const Index number = numberOf(entries.front());
        // Holds at least the front entry, which ends the loop in time and gives `walkInstance` the
        // entry it needs.
        const Entries own(entries.begin(), std::ranges::upper_bound(entries, number, {}, numberOf));
        entries = entries.subspan(own.size());
        walkInstance(node, own, number);
    }
}

void DataWalker::walkInstance(const ContentNode& node, Entries entries, Index number) {
    // A preview may hold values that lack their sub-area; they stand under no heading of one.
    if (node.kind == Kind::SubArea && number == plugin2::iface::noSubArea) {
        walkChildren(node, entries);
        return;
    }
    const Frame frame(state_, node);
    // Attendants and heading are to find a field of this very repetition as the current one, not
    // the last of the repetition before. `entries` must not be empty here.
    moveTo(entries.front());
    announce(node, number);
    // Opened before the heading and closed after the children, so that the group takes in both.
    if (node.kind == Kind::Rows) {
        paginator_.beginGroup();
    }
    if (node.format != nullptr) {
        printHeading(node);
    }
    walkChildren(node, entries);
    if (node.kind == Kind::Rows) {
        paginator_.endGroup();
    }
}

void DataWalker::announce(const ContentNode& node, Index number) {
    for (const auto& attendant : template_.attendants) {
        switch (node.kind) {
            case Kind::Form:
                // The form instance is a temporary and ends with the call, so an attendant must
                // not keep a reference to it.
                attendant->startVordruck(state_, FormInstance(node.variables.getText("name")), number);
                break;
            case Kind::SubArea:
                attendant->startUntersachbereich(state_, plugin2::iface::subAreaAsGiven(number));
                break;
            case Kind::Rows:
                attendant->startMzi(state_, number);
                break;
            default:
                attendant->startBlock(state_);
        }
    }
}

// The mark has a frame of its own, which the lines below the heading do not see.
void DataWalker::printHeading(const ContentNode& node) {
    const Frame frame(state_, node);
    if (node.kind == Kind::Block) {
        state_.getVariables(print2::Scope::Local)->setStringVariable("haru.blockanfang", "ja");
    }
    paginator_.add(typeset(*node.format, state_, document_));
}

// The order matters: attendants hear of the field before it is typeset, so variables they set in
// this frame still reach the format and `requestedSpace`. They hear of its end once the rows are
// with the paginator.
void DataWalker::printField(const ContentNode& node, const Entry& entry) {
    const Frame frame(state_, node);
    const print2::DataField& field = moveTo(entry);
    for (const auto& attendant : template_.attendants) {
        attendant->startField(state_, field);
    }
    auto rows = typeset(*node.format, state_, document_);
    // A format may yield no rows, and then there is no front row to take the space. The request
    // adds to what the row has: 2 mm and a requested 5 mm make 7 mm.
    if (!rows.empty()) {
        rows.front().spaceBefore += requestedSpace(state_);
    }
    paginator_.add(std::move(rows));
    for (const auto& attendant : template_.attendants) {
        attendant->endField(state_, field);
    }
}

// Needs no entry and tells no attendant. Within a repeating node it is printed again for each
// repetition.
void DataWalker::printStatic(const ContentNode& node) {
    const Frame frame(state_, node);
    paginator_.add(typeset(*node.format, state_, document_));
}

// Builds a data field only when the value changes. The first field printed in a repetition is
// often the one `walkInstance` has just moved to. `current_` compares addresses and holds true
// only while nothing else sets the service's current field during the walk.
const print2::DataField& DataWalker::moveTo(const Entry& entry) {
    if (current_ != entry.identifier) {
        service_.setCurrentField(makeDataField(*service_.getPrintDaten(), *entry.identifier, *entry.value));
        current_ = entry.identifier;
    }
    return *service_.getCurrentField();
}

}  // namespace kalvo::host::engine
