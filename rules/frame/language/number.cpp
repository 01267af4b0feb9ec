/*
 * Builds arithmetic over form fields as trees of closures, in the same way as conditions. Leaves
 * read a field, a date part or a constant; `combine` and `roundToCents` wrap them in operations,
 * and `compare` turns two numbers into a `Condition`. Nothing is calculated while a tree is built:
 * values are read anew at each position, and each node passes on the merged reach of its operands.
 */
#include "rules/frame/language/number.h"

#include "rules/frame/language/term.h"
#include "rules/frame/tables/data_kind.h"
#include "runtime/core/values/comparisons.h"

namespace kalvo_77_2017 {
namespace {

using namespace durvanrules_39_0;

constexpr int centPlaces = 2;

// The empty reach means that a constant adds no partner or row to the positions a rule visits.
Number constant(const ZUBRationalNumber& value) {
    return makeNumber({}, [value](const At&) { return value; });
}

Number partOfDate(Field date, DateUnit unit) {
    const BoundField& bound = bindField(date);
    return makeNumber(bound.reach, [&bound, unit](const At& at) {
        return datePart(at.controller.getDate(bound.identifier, at.position), unit);
    });
}

// Evaluates both operands at every position, unlike `&&` and `||`. The operation is a plain
// function pointer, so it carries no state.
Number combine(const Number& left, const Number& right,
               ZUBRationalNumber (*operation)(const ZUBRationalNumber&, const ZUBRationalNumber&)) {
    return makeNumber(left.term->reach | right.term->reach, [left, right, operation](const At& at) {
        return operation(left.term->evaluate(at), right.term->evaluate(at));
    });
}

Number roundToCents(const Number& value, ZUBRationalNumber (*round)(const ZUBRationalNumber&, int)) {
    return makeNumber(value.term->reach,
                      [value, round](const At& at) { return round(value.term->evaluate(at), centPlaces); });
}

// The only way from a number to a condition; the operators at the end of the file differ just in
// the `Operator` they pass.
Condition compare(const Number& left, Operator op, const Number& right) {
    return makeCondition(left.term->reach | right.term->reach, [left, op, right](const At& at) {
        return holds(compareNumbers(op, left.term->evaluate(at), right.term->evaluate(at)));
    });
}

}  // namespace

// A raw literal operator: for `0.07_n` it receives the characters "0.07", so the value stays
// exact.
Number operator""_n(const char* digits) {
    return constant(ZUBRationalNumber(std::string_view(digits)));
}

Number number(Field field) {
    const BoundField& bound = bindField(field);
    return makeNumber(bound.reach,
                      [&bound](const At& at) { return at.controller.getNumber(bound.identifier, at.position); });
}

// One identifier can stand for several values: a column passed through `allRows` contributes all
// its rows, a plain column only the current one.
Number sum(const Fields& fields) {
    BoundFields bound(fields);
    return makeNumber(bound.reach, [identifiers = std::move(bound.identifiers)](const At& at) {
        return at.controller.summe(at.position, identifiers);
    });
}

// The template is resolved to the current position first, then `count` characters are taken from
// offset 0: with a count of 2, the text "1234" gives 12.
Number leadingDigits(Field text, std::size_t count) {
    const BoundField& bound = bindField(text);
    return makeNumber(bound.reach, [&bound, count](const At& at) {
        return at.controller.getSubstringNumber(resolveTemplate(bound.identifier, at.position), 0, count);
    });
}

Number year(Field date) {
    return partOfDate(date, DateUnit::Year);
}

Number month(Field date) {
    return partOfDate(date, DateUnit::Month);
}

Number day(Field date) {
    return partOfDate(date, DateUnit::Day);
}

// Read from the data table when the condition is built, not at each evaluation.
Number assessmentYear() {
    return constant(ZUBRationalNumber(tables::dataKind.vz));
}

// The reach is empty although partners are counted, because the count does not depend on the
// current partner.
Number partnerCount() {
    return makeNumber({}, [](const At& at) { return at.controller.getOccurrenceCount(); });
}

// The qualified name is needed here and below: the operators and functions of this namespace hide
// those of the runtime with the same name.
Number operator+(const Number& left, const Number& right) {
    return combine(left, right, durvanrules_39_0::operator+);
}

Number operator-(const Number& left, const Number& right) {
    return combine(left, right, durvanrules_39_0::operator-);
}

Number operator*(const Number& left, const Number& right) {
    return combine(left, right, durvanrules_39_0::operator*);
}

Number operator/(const Number& left, const Number& right) {
    return combine(left, right, durvanrules_39_0::operator/);
}

// Multiplying by a constant leaves the reach as it was.
Number operator-(const Number& value) {
    return value * constant(ZUBRationalNumber(-1));
}

Number larger(const Number& first, const Number& second) {
    return combine(first, second, durvanrules_39_0::larger);
}

Number smaller(const Number& first, const Number& second) {
    return combine(first, second, durvanrules_39_0::smaller);
}

// Direction matters for negative amounts: 1.231 becomes 1.24, but -1.239 becomes -1.23.
Number roundedUp(const Number& value) {
    return roundToCents(value, aufrunden);
}

// The mirror image: 1.239 becomes 1.23, and -1.231 becomes -1.24.
Number roundedDown(const Number& value) {
    return roundToCents(value, abrunden);
}

Condition operator==(const Number& left, const Number& right) {
    return compare(left, Operator::Equal, right);
}

Condition operator!=(const Number& left, const Number& right) {
    return compare(left, Operator::NotEqual, right);
}

Condition operator<(const Number& left, const Number& right) {
    return compare(left, Operator::Less, right);
}

Condition operator<=(const Number& left, const Number& right) {
    return compare(left, Operator::LessOrEqual, right);
}

Condition operator>(const Number& left, const Number& right) {
    return compare(left, Operator::Greater, right);
}

Condition operator>=(const Number& left, const Number& right) {
    return compare(left, Operator::GreaterOrEqual, right);
}

}  // namespace kalvo_77_2017
