#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "rules/frame/language/field.h"
#include "rules/frame/language/form_part.h"

namespace kalvo_77_2017 {

struct ConditionTerm;

/// The condition under which a rule reports. It is put together once and then evaluated at each position, left to
/// right and no further than its outcome needs. Immutable and cheap to copy.
///
/// There is no `!`. A field with a formal error, or outside a partial check, is neither filled nor empty, so that
/// `noneFilled` is not the negation of `anyFilled`, nor `!=` that of `==`.
struct Condition {
    std::shared_ptr<const ConditionTerm> term;
};

Condition operator&&(const Condition& first, const Condition& second);
Condition operator||(const Condition& first, const Condition& second);

Condition allFilled(const Fields& fields);
Condition anyFilled(const Fields& fields);
Condition noneFilled(const Fields& fields);
/// Some of the fields are filled and some are empty.
Condition notTogether(const Fields& fields);

Condition allFilled(const FieldsPart auto& first, const FieldsPart auto& second, const FieldsPart auto&... more) {
    return allFilled(Fields(first, second, more...));
}

Condition anyFilled(const FieldsPart auto& first, const FieldsPart auto& second, const FieldsPart auto&... more) {
    return anyFilled(Fields(first, second, more...));
}

Condition noneFilled(const FieldsPart auto& first, const FieldsPart auto& second, const FieldsPart auto&... more) {
    return noneFilled(Fields(first, second, more...));
}

Condition notTogether(const FieldsPart auto& first, const FieldsPart auto& second, const FieldsPart auto&... more) {
    return notTogether(Fields(first, second, more...));
}

/// A set of codes that a field may hold. Their texts must be constants.
using Codes = std::span<const std::string_view>;

/// The field is filled with one of the codes.
Condition isInSet(Field field, Codes codes);
/// The field is filled with none of the codes.
Condition isNotInSet(Field field, Codes codes);

/// The field is filled with exactly this text.
Condition textIs(Field field, std::string_view text);
/// Both fields are filled, with the same text.
Condition textsEqual(Field first, Field second);
/// Both fields are filled, with different texts.
Condition textsDiffer(Field first, Field second);
/// The field is filled with a text that, as a whole, does not match the regular expression.
Condition violatesPattern(Field field, std::string_view pattern);

/// The field is filled with a date after the day of the check.
Condition liesInFuture(Field date);

/// The declaration holds the form part; the current partner's, if it is filed for each partner.
Condition exists(FormPart part);
/// The declaration lacks the form part. Never holds in a partial check.
Condition isMissing(FormPart part);

/// The caller's application condition of that name holds for the field. If the caller names no such condition, the
/// rule reports an evaluation error.
Condition applicationCondition(std::string_view name, Field field);

}  // namespace kalvo_77_2017
