#pragma once

#include <string>

#include <boost/any.hpp>

#include "runtime/core/api/validator.h"

namespace kalvo_77_2017 {

/// The rule set of the income-surplus statement of 2017, as its callers see it.
///
/// Making one costs nothing: the meta data are built by the first operation that needs them, once for the process.
/// With debug logging on, a check also logs its run as a test case. A check that fails logs why and throws on.
class ZVValidator_kalvo_77_2017 final : public durvanrules_39_0::IZVValidator {
public:
    void checkAll(const durvanrules_39_0::IDaten& daten,
                  const durvanrules_39_0::ApplikationsBedingungen& applikationsBedingungen,
                  durvanrules_39_0::IErgebnis& ergebnis, const durvanrules_39_0::ValidierungsModus& modus,
                  durvanrules_39_0::ILogger& logger) const override;

    void check(const durvanrules_39_0::IDaten& daten, const durvanrules_39_0::IdentifierSet& geaenderteFelder,
               const durvanrules_39_0::ApplikationsBedingungen& applikationsBedingungen,
               durvanrules_39_0::IErgebnis& ergebnis, const durvanrules_39_0::ValidierungsModus& modus,
               durvanrules_39_0::ILogger& logger) const override;

    const durvanrules_39_0::IMetaDatenartVZApp* getMetaDatenartVZApp() const override;

    /// Answers `getMetaWert`.
    boost::any getWert(const std::string& key) const override;
};

/// A property of the data kind, without building the meta data. Throws std::runtime_error for an unknown key.
boost::any getMetaWert(const std::string& key);

}  // namespace kalvo_77_2017
