#pragma once

#include <memory>
#include <set>
#include <string>

#include "runtime/core/ident/index.h"

namespace durvanrules_39_0 {

/// Names one instance of a field, as the data and the sink of findings see it.
class IIdentifier {
public:
    virtual ~IIdentifier() = default;

    /// The field's name or path.
    virtual const std::string& getName() const = 0;

    /// The indexes below the sub-area level: the form instance first, the row last.
    virtual const Indexes& getIndexes() const = 0;

    /// The sub-area number; `noLevel` when the field's form has no sub-areas.
    virtual Index getNumber() const = 0;

    virtual std::unique_ptr<IIdentifier> clone() const = 0;
};

/// Identifiers that someone else owns. The set is ordered by address: see `sortedIdentifiers` for a stable order.
using IdentifierSet = std::set<const IIdentifier*>;

}  // namespace durvanrules_39_0
