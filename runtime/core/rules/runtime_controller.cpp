/*
 * Turns what `reader_` finds in the data into values with flags and into `TriState` answers, on
 * which rules build their conditions. A missing value or a filter does not raise an error here but
 * weakens the result, from certain to uncertain or to undefined. The reader also keeps the
 * lookahead by which `forEachPositionWhere` skips positions, so a primitive that answers from the
 * extent or the numbering, without reading a field, stops that lookahead first. Counts and tests
 * for absence stay open towards additional data, and a partial check makes the counts undefined.
 */
#include "runtime/core/rules/runtime_controller.h"

#include <algorithm>

#include "runtime/core/api/validierungs_modus.h"
#include "runtime/core/formats/format_datum.h"
#include "runtime/core/text/strings.h"
#include "runtime/core/text/utf8.h"

namespace durvanrules_39_0 {
namespace {

// Only a reading without text needs the field's record: it yields a number built from the
// reading's flags, and `mayBeNegative` decides whether that number may also turn out smaller than
// 0. A reading with text becomes an exact number.
ZUBRationalNumber toNumber(const Reading& reading, const FieldRecord& field) {
    if (reading.text.empty()) {
        return {reading.string(), mayBeNegative(field)};
    }
    return ZUBRationalNumber(reading.number());
}

ZUBDate toDate(const ZUBString& value, const FieldRecord& field, int year, DatumsErgaenzung completion) {
    const auto* format = dynamic_cast<const FormatDefinitionDatum*>(field.format);
    // The flags of the value are carried over, so a date from an empty field can still be told
    // from one that is undefined.
    if (!value.hasText() || format == nullptr) {
        return ZUBDate({}, value.isEmpty(), value.isUndefined());
    }
    return ZUBDate(format->getZeitpunkt(value.text(), year, completion));
}

// More could always be added to the data.
ZUBRationalNumber atLeast(Index count) {
    // The flags after the value mean undefined, may be larger and may be smaller, in this order. A
    // count of 3 therefore stands for 3 or more.
    return ZUBRationalNumber(RationalNumber(count), false, true, false);
}

}  // namespace

RuntimeController::RuntimeController(const CheckContext& context, const ValidationLogger& logger)
    : context_(context), logger_(logger), reader_(context) {}

ZUBString RuntimeController::getString(const RtIdentifierTemplate& field, const IterationState& position) const {
    return reader_.read(field, position).string();
}

ZUBString RuntimeController::getString(const RtInternalIdentifier& field) const {
    return reader_.read(field).string();
}

ZUBRationalNumber RuntimeController::getNumber(const RtIdentifierTemplate& field,
                                               const IterationState& position) const {
    return toNumber(reader_.read(field, position), reader_.recordOf(field));
}

ZUBRationalNumber RuntimeController::getNumber(const RtInternalIdentifier& field) const {
    return toNumber(reader_.read(field), context_.recordOf(field.getPath()));
}

ZUBDate RuntimeController::getDate(const RtIdentifierTemplate& field, const IterationState& position,
                                   DatumsErgaenzung completion) const {
    return toDate(getString(field, position), reader_.recordOf(field), getMetaData().getJahr(), completion);
}

ZUBDate RuntimeController::getDate(const RtInternalIdentifier& field, DatumsErgaenzung completion) const {
    return toDate(getString(field), context_.recordOf(field.getPath()), getMetaData().getJahr(), completion);
}

ZUBString RuntimeController::getSubstring(const RtInternalIdentifier& field, std::size_t first, std::size_t end) const {
    const ZUBString value = getString(field);
    // A range that reaches past the end gives no text at all, not the part that exists: 2 to 5 of
    // a text with 4 characters is empty. Testing `first < end` also keeps the unsigned `end -
    // first` below from wrapping around. Lengths are counted by the UTF-8 helpers, not in bytes.
    const bool fits = first < end && end <= utf8Laenge(value.text());
    return ZUBString(fits ? utf8Teilstring(value.text(), first, end - first) : "", value.isEmpty(),
                     value.isUndefined());
}

ZUBRationalNumber RuntimeController::getSubstringNumber(const RtInternalIdentifier& field, std::size_t first,
                                                        std::size_t end) const {
    const ZUBString part = getSubstring(field, first, end);
    // The digits are tested before the conversion, so other text never reaches the number parser.
    // The flags come from the whole field: a filled field whose text is too short gives a plain 0
    // without any flag, while an empty one gives a 0 that may be larger.
    return ZUBRationalNumber(isAllDigits(part.text()) ? RationalNumber(part.text()) : RationalNumber(),
                             part.isUndefined(), part.isEmpty(), false);
}

TriState RuntimeController::allFilled(const IterationState& position, TemplateList fields) const {
    const auto isNotFilled = [](const Reading& reading) { return !reading.isFilled(); };
    bool filtered = false;
    for (const RtIdentifierTemplate& field : fields) {
        // One instance that is not filled decides the answer, whatever the other templates hold.
        // Without such an instance, a single filtered template is enough to make the result
        // uncertain, and an empty list of templates holds.
        if (reader_.anyInstance(field, position, Bounding::None, isNotFilled)) {
            return TriState::Fails;
        }
        filtered = filtered || isFiltered(field);
    }
    return filtered ? TriState::HoldsUncertainly : TriState::Holds;
}

TriState RuntimeController::anyFilled(const IterationState& position, TemplateList fields) const {
    return reader_.findInstance(fields, position, [](const Reading& reading) { return reading.isFilled(); });
}

TriState RuntimeController::noneFilled(const IterationState& position, TemplateList fields) const {
    // The test is for "not empty" rather than for "filled", so an instance that is not applicable
    // makes the answer fail too. The positive answer is never certain, because a value could still
    // be added.
    const auto isNotEmpty = [](const Reading& reading) { return reading.strictStatus != FieldStatus::Empty; };
    return reader_.anyInstance(fields, position, Bounding::ByLevelMask, isNotEmpty) ? TriState::Fails
                                                                                    : TriState::HoldsUncertainly;
}

TriState RuntimeController::notTogether(const IterationState& position, TemplateList fields) const {
    bool filled = false;
    bool empty = false;
    // Both flags live outside the lambda and so gather over all instances of all templates. With
    // the readings filled, not applicable, empty, the first sets `filled`, the second sets
    // neither, and the third completes the pair and gives true.
    const bool mixed = reader_.anyInstance(fields, position, Bounding::None, [&](const Reading& reading) {
        filled = filled || reading.isFilled();
        empty = empty || reading.strictStatus == FieldStatus::Empty;
        return filled && empty;
    });
    return mixed ? TriState::HoldsUncertainly : TriState::Fails;
}

TriState RuntimeController::isInSet(const RtIdentifierTemplate& field, const IterationState& position,
                                    const std::set<ZUBString>& codes) const {
    const ZUBString value = getString(field, position);
    // A value without text is turned away before the lookup, as `codes` may itself contain an
    // entry that has only a flag and would otherwise match it.
    return holdsIf(value.hasText() && codes.contains(value));
}

TriState RuntimeController::isNotInSet(const RtIdentifierTemplate& field, const IterationState& position,
                                       const std::set<ZUBString>& codes) const {
    const ZUBString value = getString(field, position);
    if (!value.hasText() || codes.contains(value)) {
        return TriState::Fails;
    }
    // An entry with a flag has no text, so there is at most one and it comes first.
    if (codes.empty() || !(codes.begin()->isUndefined() || codes.begin()->isEmpty())) {
        return TriState::Holds;
    }
    // For the value "B", the set {"A"} gives a certain answer above, a set that begins with an
    // empty entry an uncertain one, and a set that begins with an undefined entry fails.
    return codes.begin()->isUndefined() ? TriState::Fails : TriState::HoldsUncertainly;
}

ZUBRationalNumber RuntimeController::summe(const IterationState& position, TemplateList fields) const {
    return aggregate(position, fields, BedingungsOperatorHelper::SummeCombiner());
}

// Runs `anyInstance` as a loop: the lambda returns true only for an instance that is not
// applicable, which makes the whole result UNDEFINED whatever was combined before. Readings with
// text go into `result`; those without only set the flags from which the uncertainty is worked out
// at the end.
ZUBRationalNumber RuntimeController::aggregate(const IterationState& position, TemplateList fields,
                                               const BedingungsOperatorHelper::Combiner& combiner) const {
    ZUBRationalNumber result;
    bool nothingCombined = true;
    bool someMissing = false;
    bool missingCanLower = false;
    bool filtered = false;
    for (const RtIdentifierTemplate& field : fields) {
        const bool undefined =
            reader_.anyInstance(field, position, Bounding::ForAggregate, [&](const Reading& reading) {
                if (!reading.text.empty()) {
                    // `nothingCombined` tells the combiner that `result` is still its initial
                    // value and not yet one from the data.
                    result = combiner.combine(result, ZUBRationalNumber(reading.number()), nothingCombined);
                    nothingCombined = false;
                } else {
                    someMissing = true;
                    missingCanLower = missingCanLower || combiner.missingCanLower(reader_.recordOf(field));
                }
                return reading.status == FieldStatus::NotApplicable;
            });
        if (undefined) {
            return ZUBRationalNumber::UNDEFINED;
        }
        filtered = filtered || field.getPositionFilter() != nullptr;
    }
    // With a filter, or when there were instances but none had a text, the result is open in both
    // directions. For the readings 5 and empty without a filter, `nothingCombined` is false, so
    // the combiner alone decides whether the missing value could raise or lower the result.
    const bool unbounded = filtered || (someMissing && nothingCombined);
    return ZUBRationalNumber(result.value(), false, unbounded || (someMissing && combiner.missingCanRaise()),
                             unbounded || missingCanLower);
}

ZUBRationalNumber RuntimeController::getOccurrenceCount() const {
    return isPartialCheck() ? ZUBRationalNumber::UNDEFINED : atLeast(context_.getOccurrenceCount());
}

ZUBRationalNumber RuntimeController::getInstanceCount(std::string_view formPart, Index subArea) const {
    // The arguments may depend on the position, but no field is read that would tell the walk
    // where the answer can change. Without this stop, the walk could skip positions at which the
    // count differs.
    reader_.getLookahead().stop();
    return isPartialCheck() ? ZUBRationalNumber::UNDEFINED
                            : atLeast(context_.getExtent().getInstanceCount(formPart, subArea));
}

ZUBRationalNumber RuntimeController::getUsbIndex(const RtInternalIdentifier& field) const {
    reader_.getLookahead().stop();
    return ZUBRationalNumber(context_.getUsbNumbering().valueText(field.getNumber()));
}

TriState RuntimeController::formExists(std::string_view formPart, Index instance, Index subArea) const {
    reader_.getLookahead().stop();
    const DataExtent::FormInstances* subAreas = context_.getExtent().getFormPart(formPart);
    if (subAreas == nullptr) {
        return TriState::Fails;
    }
    const auto holdsInstance = [instance](const auto& entry) {
        // For `anyIndex`, the entry of the sub-area is enough and its instances are not looked at.
        return instance == anyIndex || entry.second.contains(instance);
    };
    if (subArea == anyIndex) {
        return holdsIf(std::ranges::any_of(*subAreas, holdsInstance));
    }
    const auto entry = subAreas->find(subArea);
    return holdsIf(entry != subAreas->end() && holdsInstance(*entry));
}

TriState RuntimeController::formInstanceExists(std::string_view formPart, Index instance, Index subArea,
                                               const IterationState& position,
                                               const RtIdentifierTemplate& keySource) const {
    if (subArea != anyIndex) {
        instance = resolveInstance(formPart, instance, position, keySource);
    }
    return formExists(formPart, instance, subArea);
}

TriState RuntimeController::formInstanceMissing(std::string_view formPart, Index instance, Index subArea,
                                                const IterationState& position,
                                                const RtIdentifierTemplate& keySource) const {
    // A partial check is ruled out first, since there an absent instance says nothing about the
    // full data. Otherwise absence holds only uncertainly, as the instance could still be added.
    const bool missing =
        !isPartialCheck() && !holds(formInstanceExists(formPart, instance, subArea, position, keySource));
    return missing ? TriState::HoldsUncertainly : TriState::Fails;
}

Index RuntimeController::resolveInstance(std::string_view formPart, Index instance, const IterationState& position,
                                         const RtIdentifierTemplate& keySource) const {
    std::string key;
    if (instance == textLevel) {
        key = position.getText();
    } else if (instance == semanticIndex) {
        key = context_.semanticKeyOf(keySource.getSemantic().resolve(position));
    }
    // Without a key, `instance` comes back unchanged. That covers an ordinary index, such as 2, as
    // well as a marker for which the position has no key.
    return key.empty() ? instance : context_.findSemanticIndex(formPart, key);
}

bool RuntimeController::checkUsbIndexFields() const {
    if (context_.getUsbNumbering().isInconsistent()) {
        ruleNotEvaluated("Regel wird nicht ausgewertet, da nicht alle USB Index Felder korrekt angegeben sind.");
        return false;
    }
    return true;
}

ZUBDate RuntimeController::getCurrentDate() const {
    // Only the date part goes into the new time, so 14:30 becomes 00:00 of the same day. The time
    // comes from the run's mode and not from the system clock.
    return ZUBDate(boost::posix_time::ptime(getCurrentDateTime().value().date()));
}

ZUBDate RuntimeController::getCurrentDateTime() const {
    return ZUBDate(context_.getModus().aktuellesDatumFuerTest);
}

}  // namespace durvanrules_39_0
