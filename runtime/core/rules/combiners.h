/*
 * Defines how sums, maxima and minima grow number by number, and in which direction a number still
 * missing could move the result. A caller feeds the values through combine one at a time, passing
 * back the last result as the accumulator. The combiners hold no state, so one object can serve
 * several runs.
 */
#pragma once

#include <set>

#include "runtime/core/api/field_record.h"
#include "runtime/core/values/zub_rational_number.h"

namespace durvanrules_39_0 {
namespace BedingungsOperatorHelper {

/// The rule of an aggregate over many numbers, and what a missing one could do to it.
class Combiner {
public:
    // `first` marks the value before which the accumulator has no meaning yet.
    virtual ZUBRationalNumber combine(const ZUBRationalNumber& accumulator, const ZUBRationalNumber& value,
                                      bool first) const = 0;
    virtual bool missingCanRaise() const = 0;
    virtual bool missingCanLower(const FieldRecord& field) const = 0;

protected:
    // Protected and not virtual: nobody can delete a combiner through this base, so the derived
    // classes are used as plain objects and passed by reference.
    ~Combiner() = default;
};

class SummeCombiner final : public Combiner {
public:
    ZUBRationalNumber combine(const ZUBRationalNumber& accumulator, const ZUBRationalNumber& value,
                              bool /*first*/) const override {
        // Ignores the flag, so the caller must start with an accumulator of 0.
        return accumulator + value;
    }
    bool missingCanRaise() const override { return true; }
    bool missingCanLower(const FieldRecord& field) const override;
};

class MaxWertCombiner final : public Combiner {
public:
    ZUBRationalNumber combine(const ZUBRationalNumber& accumulator, const ZUBRationalNumber& value,
                              bool first) const override {
        return first ? value : larger(accumulator, value);
    }
    // With 2 and 5 present, a missing 9 would raise the maximum to 9, while a missing 1 would
    // leave it at 5.
    bool missingCanRaise() const override { return true; }
    bool missingCanLower(const FieldRecord& /*field*/) const override { return false; }
};

class MinWertCombiner final : public Combiner {
public:
    ZUBRationalNumber combine(const ZUBRationalNumber& accumulator, const ZUBRationalNumber& value,
                              bool first) const override {
        return first ? value : smaller(accumulator, value);
    }
    // The mirror image of the maximum: with 2 and 5 present, a missing 1 lowers the result to 1,
    // and a missing 9 changes nothing.
    bool missingCanRaise() const override { return false; }
    bool missingCanLower(const FieldRecord& /*field*/) const override { return true; }
};

}  // namespace BedingungsOperatorHelper

/// The largest and the smallest of a set of numbers; 0 for an empty set.
ZUBRationalNumber maxWert(const std::set<ZUBRationalNumber>& numbers);
ZUBRationalNumber minWert(const std::set<ZUBRationalNumber>& numbers);

}  // namespace durvanrules_39_0
