#pragma once

#include <string>
#include <string_view>

#include "runtime/core/rules/runtime_controller.h"

namespace durvanrules_39_0 {

/// Fills in what a rule's message has between "$" signs, for one position. F is a template as `parseTemplate` reads it.
///
///     $$                   a "$"
///     $F$                  the field's path text, again between "$" signs for the receiver to resolve
///     $F.Wert$             the field's value as it was given, or the zero of its format
///     $F->category$        that category of the field's enumeration value
///     $index(name).Wert$   the position's semantic key, else the named index field's first value, in display form
///     $index(name)->cat$   a category of that key
///     $#F$                 the field's last index
///     $#n$                 the position's index at level n + 1
///     $#n+d$, $#n-d$       the position's row plus or minus d, and at least 0
///     $#Usb$               what the position's sub-area is known by
///     $#LfdNr.AnlageNBez$  the person to whom form instance 1 or 2 belongs
///
/// Without `keepNumber`, a path text names the position's own sub-area number in place of the given one.
/// A placeholder that cannot be read, or that names what does not exist, throws a std::exception.
std::string replacePlaceholders(std::string_view message, const IterationState& position,
                                const RuntimeController& controller, bool keepNumber);

/// A field as a finding names it.
RtExternalIdentifier reportedIdentifier(const RtInternalIdentifier& field, const CheckContext& context,
                                        bool keepNumber);

}  // namespace durvanrules_39_0
