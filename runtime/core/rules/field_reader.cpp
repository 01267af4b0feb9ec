/*
 * Expands templates that cannot be read straight from the value store into identifiers, bounds
 * them as the caller asked, and puts each one to the check context. Because the context does not
 * say when an answer could change, these reads stop the lookahead, which forces the enclosing walk
 * to its very next position.
 */
#include "runtime/core/rules/field_reader.h"

#include <utility>

#include "runtime/core/context/applicability.h"
#include "runtime/core/formats/format_zahl.h"
#include "runtime/core/rules/bound_template.h"

namespace durvanrules_39_0 {
namespace {

void boundOrdinarily(BoundIdentifierTemplate& instances, const FieldRecord& field, const CheckContext& context) {
    const std::string_view formPart = field.path;
    instances.getRange().limitLevel(0, context.getMaxOccurrence({&formPart, 1}));
    // The default mask allows every level, so the walk is cut at the data even in a partial check,
    // where `mask_` could keep levels open.
    instances.limitByData(context, LevelMask(), 1);
    instances.getRange().requestExistenceCheck(context.getIndexRegistry());
}

}  // namespace

FieldReader::FieldReader(const CheckContext& context)
    : context_(context), hasContainerValues_(!context.getMetaData().isFeldnamenEindeutig()) {}

void FieldReader::setLevelMask(LevelMask mask) {
    mask_ = std::move(mask);
    // Tests the member because the parameter has just been moved from.
    fullCheck_ = mask_.isEmpty();
}

Reading FieldReader::read(const RtInternalIdentifier& field) const {
    lookahead_.stop();
    if (!applicable(field, context_, false)) {
        return notApplicable;
    }
    Reading reading;
    if (context_.hasValue(field)) {
        reading = {FieldStatus::Filled, FieldStatus::Filled, context_.getConvertedValue(field)};
    }
    // A container can pass the lenient test and fail the strict one; it then keeps its status and
    // only `strictStatus` changes.
    if (hasContainerValues_ && !applicable(field, context_, true)) {
        reading.strictStatus = FieldStatus::NotApplicable;
    }
    return reading;
}

bool FieldReader::anyExpandedInstance(const RtIdentifierTemplate& field, const IterationState& position,
                                      Bounding bounding, const std::function<bool(const Reading&)>& test) const {
    lookahead_.stop();
    BoundIdentifierTemplate instances(field, position);
    instances.attachSemanticKeys(context_);
    if (bounding == Bounding::Ordinary) {
        boundOrdinarily(instances, recordOf(field), context_);
    } else if (bounding == Bounding::ByLevelMask) {
        instances.limitByData(context_, mask_, 0);
    } else if (bounding == Bounding::ForAggregate) {
        const bool subAreasCut = instances.limitFirstLevel(context_);
        // Both cuts run as statements of their own, since joining them with || would skip the
        // second once the first had cut something. Whatever they removed is then tested once,
        // ahead of the remaining instances.
        const bool levelsCut = instances.limitByData(context_, mask_, 0);
        const bool unseen = subAreasCut && !fullCheck_ && !context_.getRelevance().isMarked(field.getPath());
        if ((subAreasCut || levelsCut) && test(unseen ? notApplicable : Reading{})) {
            return true;
        }
    }
    for (BoundTemplateCursor cursor = instances.begin(); cursor.hasNext();) {
        if (test(read(cursor.next()))) {
            return true;
        }
    }
    return false;
}

// The cast relies on the type test before it, and a field without a format counts as possibly
// negative.
bool mayBeNegative(const FieldRecord& field) {
    return field.format == nullptr || field.format->getTyp() != FormatTyp::Zahl ||
           static_cast<const FormatDefinitionZahl*>(field.format)->isVorzeichenErlaubt();
}

}  // namespace durvanrules_39_0
