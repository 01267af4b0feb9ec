#pragma once

#include <optional>
#include <vector>

#include "runtime/core/rules/bound_template.h"

namespace durvanrules_39_0 {

/// Hands out the instances of several templates that share their leading levels: for each position of those levels,
/// first all instances of the first template, then all of the second, and so on.
class TemplateGroupIterator {
public:
    TemplateGroupIterator(IterationRange outer, std::vector<BoundIdentifierTemplate> templates);

    /// The number of positions of the shared levels.
    std::int64_t positionCount() const { return outer_.positionCount(); }

    /// Cuts all levels to what the data holds and goes to the first instance. Until then there are none.
    void start(const CheckContext& context, const LevelMask& mask);

    /// The next instance; after the last one, an identifier with an empty path.
    RtInternalIdentifier next();

    /// Passes over the rest of the current position of the shared levels. False when that was the last.
    bool advance();

    bool anyIncomplete(const CheckContext& context, bool strict) const;

private:
    void reset(const IterationState& outerPosition);

    IterationRange outer_;
    std::vector<BoundIdentifierTemplate> templates_;
    std::optional<IterationRangeIterator> outerPosition_;
    std::vector<IterationRangeIterator> cursors_;
    std::size_t current_ = 0;
};

}  // namespace durvanrules_39_0
