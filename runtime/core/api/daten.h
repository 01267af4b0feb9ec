#pragma once

#include <memory>
#include <string>

#include "runtime/core/api/identifier.h"

namespace durvanrules_39_0 {

/// A cursor over the entries of an `IDaten`, in the order of the data. The data must outlive it, unchanged.
class IDatenIterator {
public:
    virtual ~IDatenIterator() = default;

    /// Whether the cursor stands on an entry.
    virtual bool hasNext() const = 0;

    /// Moves to the following entry.
    virtual void next() = 0;

    /// The field of the current entry. The reference stays valid as long as the data are unchanged.
    virtual const IIdentifier& getIdentifier() const = 0;

    /// The text that `IDaten::getWert` gives for that field. The reference need only stay valid until `next`.
    virtual const std::string& getWert() const = 0;
};

/// The field values of one data block.
class IDaten {
public:
    virtual ~IDaten() = default;

    /// The field's value; empty when the field is absent or null.
    virtual std::string getWert(const IIdentifier* field) const = 0;

    /// The field's path with its indexes, for messages; empty for null.
    virtual std::string getPfadText(const IIdentifier* field) const = 0;

    /// A cursor on the first entry. Any order is correct; sorted by name, sub-area and indexes is the fastest to check.
    virtual std::unique_ptr<IDatenIterator> createIterator() const = 0;

    /// Stores a value; whether it replaces an earlier one is up to the implementation. Data that cannot store keep
    /// this body.
    virtual void addWert(const IIdentifier& /*field*/, std::string /*value*/) {}
};

}  // namespace durvanrules_39_0
