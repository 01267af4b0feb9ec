/*
 * Binds a template to the place where a rule uses it and turns index positions into identifiers.
 * The constructor derives a range from the template's levels and the iteration state, the limit
 * methods shrink that range to the extent of the data, and a cursor then walks it. Limits and
 * semantic keys belong before begin(), because a cursor takes its start from the range when it is
 * created.
 */
#include "runtime/core/rules/bound_template.h"

#include <algorithm>

#include "runtime/core/context/applicability.h"
#include "runtime/core/text/paths.h"

namespace durvanrules_39_0 {
namespace {

RtIdentifierTemplate templateWithSemantic(const RtInternalIdentifier& field) {
    return RtIdentifierTemplateBuilder(templateOf(field))
        .setFlag(!field.getPath().starts_with('/'))
        .setSemantic(SemanticIndexTemplate(field.getSpec()))
        .build();
}

}  // namespace

// The state is kept besides the range because identifierAt and isIncomplete need it later.
BoundIdentifierTemplate::BoundIdentifierTemplate(const RtIdentifierTemplate& field, const IterationState& state)
    : field_(field), state_(state), range_(rangeAt(field.getLevels(), state, field.getPositionFilter())) {}

BoundIdentifierTemplate::BoundIdentifierTemplate(const RtInternalIdentifier& field, const IterationState& state)
    : BoundIdentifierTemplate(templateWithSemantic(field), state) {}

BoundTemplateCursor BoundIdentifierTemplate::begin() const {
    return BoundTemplateCursor(*this);
}

RtInternalIdentifier BoundIdentifierTemplate::identifierAt(const IterationState& position) const {
    // The indexes come from the given position, but the semantic index is resolved against the
    // rule's own state, so it stays the same throughout the walk.
    return makeRtInternalIdentifierAt(field_.getPath(), position, field_.getAttribut(),
                                      field_.getSemantic().resolve(state_));
}

bool BoundIdentifierTemplate::limitFirstLevel(const CheckContext& context) {
    return range_.limitLevel(0, context.getExtent().getLevelBound(0));
}

// The range must have at least one level, since the last is found by subtracting 1.
bool BoundIdentifierTemplate::limitLastLevel(const CheckContext& context) {
    return range_.limitLevel(range_.levelCount() - 1, context.getExtent().getHighestRow());
}

// In a named template the last level is the row, which has its own bound and its own mask test and
// is cut whatever firstLevel says. With three levels and firstLevel 1, a named template has level
// 1 cut in the loop and level 2 as the row; an unnamed one has both cut in the loop.
bool BoundIdentifierTemplate::limitByData(const CheckContext& context, const LevelMask& mask, std::size_t firstLevel) {
    bool cut = field_.isNamed() && mask.allowsRows() && limitLastLevel(context);
    const std::size_t levelsAboveRow = range_.levelCount() - (field_.isNamed() ? 1 : 0);
    for (std::size_t level = firstLevel; level < levelsAboveRow; ++level) {
        // limitLevel changes the range, so the loop goes on after a first cut.
        if (mask.allowsLevel(level) && range_.limitLevel(level, context.getExtent().getLevelBound(level))) {
            cut = true;
        }
    }
    return cut;
}

std::string BoundIdentifierTemplate::containerPathAt(const CheckContext& context, std::size_t level) const {
    const std::string& path = context.getMetaData().getPfadName(field_.getPath());
    // The cast comes before the subtraction, so that level 0 gives -1 and does not wrap around.
    return std::string(pathPrefix(path, static_cast<std::int32_t>(level) - 1));
}

void BoundIdentifierTemplate::attachSemanticKeys(const CheckContext& context) {
    // Without a text level there is nothing to attach.
    if (const std::optional<std::size_t> level = range_.getTextLevel()) {
        range_.setTextSource(context, {containerPathAt(context, *level)});
    }
}

bool BoundIdentifierTemplate::isIncomplete(const CheckContext& context, bool strict) const {
    const PatternsByPath& patterns = context.getRelevance().getRelevantPatterns();
    const auto relevant = patterns.find(field_.getPath());
    // Three things make the field incomplete: no relevant pattern for its path, a pattern that
    // covers only part of the range, or a first instance that is not applicable.
    if (relevant == patterns.end() ||
        std::ranges::any_of(relevant->second, [this](const auto& pattern) { return spansFixedLevel(pattern); }) ||
        !applicable(firstIdentifier(), context, strict)) {
        return true;
    }
    // A field seen in full still depends on its key field, which is tested in the same way at the
    // same state. The recursion ends at a template without a key field or with an empty one.
    const RtIdentifierTemplate* keyField = field_.getSemantic().getKeyField();
    return keyField != nullptr && !keyField->isEmpty() &&
           BoundIdentifierTemplate(*keyField, state_).isIncomplete(context, strict);
}

bool BoundIdentifierTemplate::spansFixedLevel(const RtInternalIdentifier& pattern) const {
    const LevelIndexes levels = pattern.getLevels();
    for (std::size_t level = 0; level < levels.size(); ++level) {
        // A fixed index where the range runs over several covers just one of them: if the range
        // goes from 1 to 3 and the pattern says 2, instances 1 and 3 are not covered.
        if (levels[level] != anyIndex && range_.isRangeLevel(level)) {
            return true;
        }
    }
    return false;
}

}  // namespace durvanrules_39_0
