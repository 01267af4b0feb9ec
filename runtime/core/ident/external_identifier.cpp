/*
 * Gives identifiers an order by content: name, then number, then indexes. Equality, ordering and
 * the sorting of pointers share one key, so they cannot disagree.
 */
#include "runtime/core/ident/external_identifier.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace durvanrules_39_0 {
namespace {

// Holds references for the name and indexes, so the key must be used while the identifier lives.
std::tuple<const std::string&, Index, const Indexes&> orderKey(const IIdentifier& identifier) {
    return {identifier.getName(), identifier.getNumber(), identifier.getIndexes()};
}

}  // namespace

RtExternalIdentifier::RtExternalIdentifier(std::string name, Indexes indexes, Index number)
    : name_(std::move(name)), number_(number), indexes_(std::move(indexes)) {}

RtExternalIdentifier::RtExternalIdentifier(const IIdentifier& other)
    : RtExternalIdentifier(other.getName(), other.getIndexes(), other.getNumber()) {}

std::unique_ptr<IIdentifier> RtExternalIdentifier::clone() const {
    return std::make_unique<RtExternalIdentifier>(*this);
}

bool operator==(const RtExternalIdentifier& a, const RtExternalIdentifier& b) {
    return orderKey(a) == orderKey(b);
}

std::strong_ordering operator<=>(const RtExternalIdentifier& a, const RtExternalIdentifier& b) {
    return orderKey(a) <=> orderKey(b);
}

IdentifierSet toIdentifierSet(const std::set<RtExternalIdentifier>& identifiers) {
    IdentifierSet pointers;
    for (const RtExternalIdentifier& identifier : identifiers) {
        // The hint affects only speed. The pointers lead to the elements inside the source set and
        // dangle once those are erased.
        pointers.insert(pointers.end(), &identifier);
    }
    return pointers;
}

std::vector<const IIdentifier*> sortedIdentifiers(const IdentifierSet& identifiers) {
    std::vector<const IIdentifier*> sorted(identifiers.begin(), identifiers.end());
    // Compares what the pointers lead to, so none may be null. Identifiers with equal keys come
    // out in no fixed order.
    std::ranges::sort(sorted, [](const IIdentifier* a, const IIdentifier* b) { return orderKey(*a) < orderKey(*b); });
    return sorted;
}

}  // namespace durvanrules_39_0
