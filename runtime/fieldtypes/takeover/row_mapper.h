#pragma once

#include <set>
#include <string>
#include <vector>

#include "runtime/core/api/meta_datenart.h"
#include "runtime/fieldtypes/takeover/zuordnungs_quelle.h"

namespace durvanrules_39_0 {

/// A mapping in the making.
struct Mapping {
    struct Target {
        Identifiers fields{};  ///< Never empty.
        std::string value{};
    };

    Identifiers sources{};
    std::vector<Target> targets{};
    bool userDecides = false;
    Index group = 1;  ///< The source instance for which it was made.
};

/// What all rows share while one definition is evaluated.
struct MappingContext {
    const ZuordnungsDefinition& definition;
    const InternalValueMap& sourceValues;
    const InternalValueMap& targetValues;
    Index targetGroup;
};

/// Makes the mappings of one row for one of its target alternatives. Owns nothing.
class RowMapper {
public:
    /// Throws std::runtime_error when the row names an unknown field.
    RowMapper(const MappingContext& context, const ZuordnungsZeile& row, const ZielBeschreibung& targets);

    Wiederholungsart getWiederholungsart() const { return row_.wiederholungsart; }

    /// The source instances in which a field of the row has a value.
    std::set<Index> filledInstances() const;

    /// `instances` are those of the alternative, at least one; `firstOfAll` is the least first instance of all
    /// alternatives.
    std::vector<Mapping> map(const Indexes& instances, Index firstOfAll) const;

private:
    std::vector<Mapping> mapFixedSources(const Indexes& instances, Index firstOfAll) const;
    std::size_t positionIn(const Indexes& indexes) const;
    Identifiers sourcesAt(const Indexes& instances) const;
    const IMetaFeld& firstSourceField() const;
    bool joinsValues() const;
    std::string combinedValue(const Identifiers& sources) const;
    std::string targetValue(const std::string& value, const ZielZeile& target) const;
    Mapping makeMapping(const Identifiers& sources, const std::string& value, Index instance) const;

    const MappingContext& context_;
    const ZuordnungsZeile& row_;
    const ZielBeschreibung& targets_;
};

/// Throws std::runtime_error when the data kind has no such field.
const IMetaFeld& requireField(const IMetaDatenartVZApp& datenart, const std::string& name);

/// An identifier with the same name, indexes and number.
RtInternalIdentifier asValueKey(const IIdentifier& identifier);

}  // namespace durvanrules_39_0
