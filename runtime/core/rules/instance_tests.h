#pragma once

#include <set>

#include "runtime/core/rules/runtime_controller.h"

namespace durvanrules_39_0 {

// Further tests over all instances that some templates name, beside those of the controller.

/// How many are filled; more might be. UNDEFINED when a template spans sub-areas that a partial check has not all seen.
ZUBRationalNumber countFilled(const RuntimeController& controller, const IterationState& position, TemplateList fields);

/// At least two are filled.
TriState severalFilled(const RuntimeController& controller, const IterationState& position, TemplateList fields);

/// None is filled, or several are.
TriState notExactlyOneFilled(const RuntimeController& controller, const IterationState& position, TemplateList fields);

/// At least one is empty; like all that rests on an empty field, it holds uncertainly.
TriState notAllFilled(const RuntimeController& controller, const IterationState& position, TemplateList fields);

/// At least one holds one of the values.
TriState anyInSet(const RuntimeController& controller, const IterationState& position, TemplateList fields,
                  const std::set<ZUBString>& values);
TriState anyInSet(const RuntimeController& controller, const IterationState& position, TemplateList fields,
                  const std::set<ZUBRationalNumber>& values);

/// All are applicable and none holds one of the values; uncertainly when one is empty.
TriState noneInSet(const RuntimeController& controller, const IterationState& position, TemplateList fields,
                   const std::set<ZUBString>& values);
TriState noneInSet(const RuntimeController& controller, const IterationState& position, TemplateList fields,
                   const std::set<ZUBRationalNumber>& values);

}  // namespace durvanrules_39_0
