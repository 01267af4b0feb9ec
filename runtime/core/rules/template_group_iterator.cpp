/*
 * Walks the positions of the shared levels and, at each of them, one cursor for each template.
 * `start` has to come first: it cuts the ranges to the data and opens the first position. `next`
 * then drains the cursors in the order of the templates and calls `advance` for a new set once
 * they are used up.
 */
#include "runtime/core/rules/template_group_iterator.h"

#include <algorithm>
#include <utility>

namespace durvanrules_39_0 {

TemplateGroupIterator::TemplateGroupIterator(IterationRange outer, std::vector<BoundIdentifierTemplate> templates)
    : outer_(std::move(outer)), templates_(std::move(templates)) {}

void TemplateGroupIterator::start(const CheckContext& context, const LevelMask& mask) {
    for (std::size_t level = 0; level < outer_.levelCount(); ++level) {
        if (mask.allowsLevel(level)) {
            outer_.limitLevel(level, context.getExtent().getLevelBound(level));
        }
    }
    std::vector<std::string> keyedContainers;
    for (BoundIdentifierTemplate& field : templates_) {
        field.limitByData(context, mask, outer_.levelCount());
        field.attachSemanticKeys(context);
        if (const std::optional<std::size_t> level = outer_.getTextLevel()) {
            keyedContainers.push_back(field.containerPathAt(context, *level));
        }
    }
    outer_.setTextSource(context, std::move(keyedContainers));
    // The walk begins only after the levels are cut and the text source is set, because it runs
    // over the finished range.
    outerPosition_ = outer_.begin();
    advance();
}

RtInternalIdentifier TemplateGroupIterator::next() {
    // The loop also passes over positions at which no template has an instance.
    do {
        for (; current_ < cursors_.size(); ++current_) {
            if (cursors_[current_].hasNext()) {
                return templates_[current_].identifierAt(cursors_[current_].next());
            }
        }
    } while (advance());
    return {};
}

bool TemplateGroupIterator::advance() {
    // The cursors are dropped before the test for a further position, so after the last one `next`
    // keeps returning the empty identifier.
    cursors_.clear();
    current_ = 0;
    if (!outerPosition_ || !outerPosition_->hasNext()) {
        return false;
    }
    reset(outerPosition_->next());
    return true;
}

bool TemplateGroupIterator::anyIncomplete(const CheckContext& context, bool strict) const {
    return std::ranges::any_of(templates_, [&](const auto& field) { return field.isIncomplete(context, strict); });
}

void TemplateGroupIterator::reset(const IterationState& outerPosition) {
    for (const BoundIdentifierTemplate& field : templates_) {
        IterationRange range = field.getRange();
        for (std::size_t level = 0; level < outer_.levelCount(); ++level) {
            // Pins the shared levels in a copy of the template's range, so the cursor runs only
            // through the levels that are the template's own.
            range.fixLevel(level, outerPosition.getIndex(level));
        }
        if (outer_.getTextLevel()) {
            range.setText(outerPosition.getText());
        }
        cursors_.push_back(range.begin());
    }
}

}  // namespace durvanrules_39_0
