#pragma once

#include <string>
#include <string_view>

#include "runtime/fieldtypes/error_keys.h"

namespace durvanrules_39_0 {

class IDefdatenSteuernummer;

/// A converted value, or the given one together with the reason why it could not be converted.
struct Conversion {
    std::string value;
    std::string message{};  ///< Empty on success.

    bool operator==(const Conversion&) const = default;
};

/// The verifier of a predefined field type. Verifiers are immutable, and threads may share them. `defdaten` may be
/// null.
class IFeldtypVordefiniert {
public:
    virtual ~IFeldtypVordefiniert() = default;

    virtual FehlerId pruefe(std::string_view value, const IDefdatenSteuernummer* defdaten) const = 0;

    /// From the form that a user types to the stored form. For most types the two are the same.
    virtual Conversion convertFromOberflaeche(std::string_view value, const IDefdatenSteuernummer* /*defdaten*/) const {
        return {std::string(value)};
    }

    /// From the stored form to the form that a user reads.
    virtual Conversion convertToOberflaeche(std::string_view value, const IDefdatenSteuernummer* /*defdaten*/) const {
        return {std::string(value)};
    }
};

}  // namespace durvanrules_39_0
