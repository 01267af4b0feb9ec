#pragma once

#include <map>
#include <string>

#include "runtime/core/api/daten.h"
#include "runtime/core/api/logger.h"

namespace durvanrules_39_0 {

/// A condition that only the calling application can decide. Rules ask for it by name.
class IApplikationsBed {
public:
    virtual ~IApplikationsBed() = default;

    /// Whether the condition holds at `feld`. `geaenderteFelder` is empty in a full check; `ungueltigeFelder` are the
    /// fields whose values failed the formal check.
    virtual bool evaluate(const IDaten& daten, const IIdentifier& feld, const IdentifierSet& geaenderteFelder,
                          const IdentifierSet& ungueltigeFelder, ILogger& logger) = 0;
};

/// The conditions of a run by name. They stay the caller's.
using ApplikationsBedingungen = std::map<std::string, IApplikationsBed*>;

}  // namespace durvanrules_39_0
