#pragma once

#include <compare>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "runtime/core/api/identifier.h"

namespace durvanrules_39_0 {

/// The identifier that leaves the runtime: it carries the field's path and the sub-area number that the data gave.
/// Ordered by name, then number, then indexes.
class RtExternalIdentifier final : public IIdentifier {
public:
    RtExternalIdentifier(std::string name, Indexes indexes, Index number = noLevel);
    explicit RtExternalIdentifier(const IIdentifier& other);

    const std::string& getName() const override { return name_; }
    const Indexes& getIndexes() const override { return indexes_; }
    Index getNumber() const override { return number_; }
    std::unique_ptr<IIdentifier> clone() const override;

    void setNumber(Index number) { number_ = number; }
    void setIndexes(Indexes indexes) { indexes_ = std::move(indexes); }

    friend bool operator==(const RtExternalIdentifier& a, const RtExternalIdentifier& b);
    friend std::strong_ordering operator<=>(const RtExternalIdentifier& a, const RtExternalIdentifier& b);

private:
    std::string name_;
    Index number_;
    Indexes indexes_;
};

/// Pointers to the elements of `identifiers`, which must outlive the result.
IdentifierSet toIdentifierSet(const std::set<RtExternalIdentifier>& identifiers);

/// The identifiers in the order of `RtExternalIdentifier`, so that no output depends on their addresses.
std::vector<const IIdentifier*> sortedIdentifiers(const IdentifierSet& identifiers);

}  // namespace durvanrules_39_0
