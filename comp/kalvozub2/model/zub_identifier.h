#pragma once

#include <compare>
#include <memory>
#include <string>

#include "runtime/core/api/identifier.h"
#include "sdk/plugin/print_daten.h"

namespace kalvo::zub2 {

namespace iface = plugin2::iface;
using durvanrules_39_0::IIdentifier;
using durvanrules_39_0::Index;
using durvanrules_39_0::Indexes;
using iface::noSubArea;
using iface::subAreaMinusTwo;

/// Names one value of a data block: a field path, one index for each level, and the sub-area. A value type whose
/// copies share path and indexes, so that copying allocates nothing. The constructors that take indexes throw
/// `std::invalid_argument` when there are none.
class ZUBIdentifier final : public IIdentifier, public iface::IPrintIdentifier {
public:
    using SharedName = std::shared_ptr<const std::string>;
    using SharedIndexes = std::shared_ptr<const Indexes>;

    ZUBIdentifier(std::string name, Indexes indexes, Index number = noSubArea);
    ZUBIdentifier(SharedName name, SharedIndexes indexes, Index number);

    /// Implicit, so that any identifier can be looked up, compared and assigned.
    ZUBIdentifier(const IIdentifier& other);  // NOLINT(google-explicit-constructor)

    /// The first instance of a field: the indexes 1, 1 or, with `countLevels`, a 1 for each "/" of the path.
    static ZUBIdentifier firstInstance(std::string path, bool countLevels = false);

    const std::string& getName() const override { return *name_; }
    const Indexes& getIndexes() const override { return *indexes_; }
    Index getNumber() const override { return number_; }
    const std::string& getGroupName() const override;
    std::unique_ptr<IIdentifier> clone() const override;

    /// By name, then sub-area, then indexes.
    friend std::strong_ordering operator<=>(const ZUBIdentifier& a, const ZUBIdentifier& b) {
        if (a.name_ != b.name_) {
            if (const auto byName = *a.name_ <=> *b.name_; std::is_neq(byName)) {
                return byName;
            }
        }
        return a.number_ != b.number_ ? a.number_ <=> b.number_ : *a.indexes_ <=> *b.indexes_;
    }

    friend bool operator==(const ZUBIdentifier& a, const ZUBIdentifier& b) { return std::is_eq(a <=> b); }

private:
    SharedName name_;
    SharedIndexes indexes_;
    Index number_;
};

/// The last segment of the name.
std::string getFeldName(const IIdentifier& field);

/// Field name, first and last index and the sub-area, if any: AbsName/1.1 or AbsName/1.1@5.
std::string getKurzText(const IIdentifier& field);

/// The path with an index behind each segment, "*" where there is none left: /EUER[2]/Angaben[*]/Name[3].
std::string getIndizierterPfad(const IIdentifier& field);

/// An index as a reader knows it: one that the rule runtime could not resolve is 0.
std::string indexText(Index index);

/// A sub-area as the document gives it; empty for `noSubArea`.
std::string subAreaText(Index number);

}  // namespace kalvo::zub2
