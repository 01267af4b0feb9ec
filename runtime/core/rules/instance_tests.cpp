/*
 * Answers questions about groups of field instances by passing a small test to the reader's walk,
 * which stops at the first instance the test accepts. Questions about filled instances end the
 * walk at the data, while those that an empty instance can decide use a bounding that still
 * reports what lies beyond it. Results that rest on an empty field or a filtered template come out
 * as uncertain.
 */
#include "runtime/core/rules/instance_tests.h"

#include <algorithm>

namespace durvanrules_39_0 {
namespace {

// Empty and not applicable readings carry no text and are turned away before the lookup, as
// `findInstance` demands of its test.
bool holdsOneOf(const Reading& reading, const std::set<ZUBString>& values) {
    return !reading.text.empty() && values.contains(reading.string());
}

bool holdsOneOf(const Reading& reading, const std::set<ZUBRationalNumber>& values) {
    // The invalid number is unordered, which a set would take for equal.
    const ZUBRationalNumber number(reading.number());
    return !reading.text.empty() && !number.isInvalid() && values.contains(number);
}

template <typename Value>
TriState anyHolds(const FieldReader& reader, const IterationState& position, TemplateList fields,
                  const std::set<Value>& values) {
    return reader.findInstance(fields, position, [&](const Reading& reading) { return holdsOneOf(reading, values); });
}

// With the values 1 and 2, readings of 3 and 4 give Holds, 3 and an empty one give
// HoldsUncertainly, and a 2 or an instance that is not applicable gives Fails. A filter makes even
// the first case uncertain.
template <typename Value>
TriState noneHolds(const FieldReader& reader, const IterationState& position, TemplateList fields,
                   const std::set<Value>& values) {
    bool uncertain = std::ranges::any_of(fields, isFiltered);
    // ForAggregate is needed so that instances cut off behind the data still show up as empty or
    // not applicable; with Ordinary they could go unnoticed and the result would look certain.
    const bool refuted = reader.anyInstance(fields, position, Bounding::ForAggregate, [&](const Reading& reading) {
        uncertain = uncertain || !reading.isFilled();
        return reading.status == FieldStatus::NotApplicable || holdsOneOf(reading, values);
    });
    if (refuted) {
        return TriState::Fails;
    }
    return uncertain ? TriState::HoldsUncertainly : TriState::Holds;
}

}  // namespace

ZUBRationalNumber countFilled(const RuntimeController& controller, const IterationState& position,
                              TemplateList fields) {
    const auto spansSubAreas = [](const RtIdentifierTemplate& field) { return field.getFirstLevel().isRange(); };
    if (controller.getCheckContext().getRelevance().isUsbIndexFieldsIncomplete() &&
        std::ranges::any_of(fields, spansSubAreas)) {
        return ZUBRationalNumber::UNDEFINED;
    }
    std::int64_t count = 0;
    // Returning false keeps the walk going to its end. Empty instances that the bounding leaves
    // out would have added 0.
    controller.getReader().anyInstance(fields, position, Bounding::Ordinary, [&count](const Reading& reading) {
        count += reading.isFilled() ? 1 : 0;
        return false;
    });
    return ZUBRationalNumber(RationalNumber(count), false, true, std::ranges::any_of(fields, isFiltered));
}

// The counter is shared by all the templates, so one filled instance in each of two templates is
// enough. It moves only for filled readings, and the walk ends when it reaches 2.
TriState severalFilled(const RuntimeController& controller, const IterationState& position, TemplateList fields) {
    int count = 0;
    return controller.getReader().findInstance(
        fields, position, [&count](const Reading& reading) { return reading.isFilled() && ++count == 2; });
}

// No filled instance gives HoldsUncertainly, exactly one gives Fails, and from two on
// `severalFilled` decides.
TriState notExactlyOneFilled(const RuntimeController& controller, const IterationState& position, TemplateList fields) {
    return holds(controller.noneFilled(position, fields)) ? TriState::HoldsUncertainly
                                                          : severalFilled(controller, position, fields);
}

// The walk must run to the template's end: with rows 1 to 5 named and 3 stored, the reader visits
// 3 of 5 and then tests one empty reading for the rest. The strict status keeps a container with a
// part that is not applicable from counting as empty.
TriState notAllFilled(const RuntimeController& controller, const IterationState& position, TemplateList fields) {
    const auto isEmpty = [](const Reading& reading) { return reading.strictStatus == FieldStatus::Empty; };
    return controller.getReader().anyInstance(fields, position, Bounding::None, isEmpty) ? TriState::HoldsUncertainly
                                                                                         : TriState::Fails;
}

TriState anyInSet(const RuntimeController& controller, const IterationState& position, TemplateList fields,
                  const std::set<ZUBString>& values) {
    return anyHolds(controller.getReader(), position, fields, values);
}

TriState anyInSet(const RuntimeController& controller, const IterationState& position, TemplateList fields,
                  const std::set<ZUBRationalNumber>& values) {
    return anyHolds(controller.getReader(), position, fields, values);
}

// An instance that is not applicable refutes this test, whereas `anyInSet` merely passes over it.
TriState noneInSet(const RuntimeController& controller, const IterationState& position, TemplateList fields,
                   const std::set<ZUBString>& values) {
    return noneHolds(controller.getReader(), position, fields, values);
}

TriState noneInSet(const RuntimeController& controller, const IterationState& position, TemplateList fields,
                   const std::set<ZUBRationalNumber>& values) {
    return noneHolds(controller.getReader(), position, fields, values);
}

}  // namespace durvanrules_39_0
