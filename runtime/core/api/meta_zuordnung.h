#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "runtime/core/api/identifier.h"
#include "runtime/core/api/meta_entity.h"

namespace durvanrules_39_0 {

using PIIdentifier = const IIdentifier*;

/// Field values under identifiers that someone else owns.
using ValueMap = std::map<PIIdentifier, std::string>;

/// One mapping of a take-over: which source fields fill which target fields, and with what. It owns the identifiers
/// that it answers.
class IMetaZuordnung : public IMetaEntity {
public:
    using Quelleinheit = std::vector<PIIdentifier>;
    /// Lists of target fields, each with the value to fill in.
    using Zieleinheit = std::vector<std::pair<std::vector<PIIdentifier>, std::string>>;

    static constexpr MetaKey<Quelleinheit> KEY_Quelleinheit{"Quelleinheit"};
    static constexpr MetaKey<Zieleinheit> KEY_Zieleinheit{"Zieleinheit"};
    /// Whether the user is to decide if the value is taken over.
    static constexpr MetaKey<bool> KEY_BenutzerEntscheidet{"BenutzerEntscheidet"};
    /// Mappings of one number belong into the same instance when the next free one of a group is filled.
    static constexpr MetaKey<Index> KEY_GruppenIDFuerNaechsteFreie{"GruppenIDFuerNaechsteFreie"};
};

/// What the take-over keys answer: a list of mappings for each definition or entry. The caller deletes the mappings.
using MetaZuordnungen = std::vector<std::vector<const IMetaZuordnung*>>;

}  // namespace durvanrules_39_0
