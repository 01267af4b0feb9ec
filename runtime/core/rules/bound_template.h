#pragma once

#include <string>

#include "runtime/core/context/check_context.h"
#include "runtime/core/ident/iteration_range.h"
#include "runtime/core/rules/level_mask.h"

namespace durvanrules_39_0 {

class BoundTemplateCursor;

/// A template at the position at which a rule uses it: the index space of the instances that it names there.
/// The bounds only ever shrink.
class BoundIdentifierTemplate {
public:
    BoundIdentifierTemplate(const RtIdentifierTemplate& field, const IterationState& state);

    /// Takes the identifier's indexes, which may be `currentIndex`, as fixed levels.
    BoundIdentifierTemplate(const RtInternalIdentifier& field, const IterationState& state);

    const IterationRange& getRange() const { return range_; }
    IterationRange& getRange() { return range_; }

    /// A cursor over the instances; the template must outlive it.
    BoundTemplateCursor begin() const;

    RtInternalIdentifier firstIdentifier() const { return identifierAt(range_.reportState()); }

    /// The instance at a position of the range.
    RtInternalIdentifier identifierAt(const IterationState& position) const;

    /// Each of these cuts the range to what the data holds, and tells whether it did cut.
    bool limitFirstLevel(const CheckContext& context);
    bool limitLastLevel(const CheckContext& context);
    bool limitByData(const CheckContext& context, const LevelMask& mask, std::size_t firstLevel);

    /// The path of the container whose instances the template has at a level.
    std::string containerPathAt(const CheckContext& context, std::size_t level) const;

    /// Lets a text level run over the semantic keys of the data.
    void attachSemanticKeys(const CheckContext& context);

    /// Whether a partial check has not seen all the instances, or not the field that holds their semantic key.
    bool isIncomplete(const CheckContext& context, bool strict) const;

private:
    bool spansFixedLevel(const RtInternalIdentifier& pattern) const;

    RtIdentifierTemplate field_;
    IterationState state_;
    IterationRange range_;
};

/// Hands out the instances of a bound template in order.
class BoundTemplateCursor {
public:
    explicit BoundTemplateCursor(const BoundIdentifierTemplate& owner)
        : owner_(&owner), position_(owner.getRange().begin()) {}

    bool hasNext() const { return position_.hasNext(); }

    /// Throws std::runtime_error past the end.
    RtInternalIdentifier next() { return owner_->identifierAt(position_.next()); }

private:
    const BoundIdentifierTemplate* owner_;
    IterationRangeIterator position_;
};

}  // namespace durvanrules_39_0
