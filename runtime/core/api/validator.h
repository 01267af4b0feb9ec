#pragma once

#include <string>

#include <boost/any.hpp>

#include "runtime/core/api/applikations_bed.h"
#include "runtime/core/api/daten.h"
#include "runtime/core/api/ergebnis.h"
#include "runtime/core/api/logger.h"

namespace durvanrules_39_0 {

class IMetaDatenartVZApp;
struct ValidierungsModus;

/// A rule set as seen from outside. Threads may share it; each check runs on its caller's thread, keeps nothing of its
/// arguments, and reports a failure as an exception.
class IZVValidator {
public:
    virtual ~IZVValidator() = default;

    /// The full check: every value formally, then all rules that `modus` selects.
    virtual void checkAll(const IDaten& daten, const ApplikationsBedingungen& applikationsBedingungen,
                          IErgebnis& ergebnis, const ValidierungsModus& modus, ILogger& logger) const = 0;

    /// The partial check: the changed fields and containers formally, then the rules that depend on them.
    virtual void check(const IDaten& daten, const IdentifierSet& geaenderteFelder,
                       const ApplikationsBedingungen& applikationsBedingungen, IErgebnis& ergebnis,
                       const ValidierungsModus& modus, ILogger& logger) const = 0;

    /// The meta data of the data kind: never null, and owned by the rule set.
    virtual const IMetaDatenartVZApp* getMetaDatenartVZApp() const = 0;

    /// A property of the rule set, such as "Version".
    virtual boost::any getWert(const std::string& key) const = 0;
};

}  // namespace durvanrules_39_0
