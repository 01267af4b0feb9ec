#pragma once

#include <string_view>

#include "runtime/fieldtypes/feldtyp_vordefiniert.h"

namespace durvanrules_39_0 {

/// What there is to know about a predefined field type.
struct VordefiniertTypeInfo {
    std::string_view name;
    std::string_view errorKey;
    /// The type's one verifier, made on first use.
    const IFeldtypVordefiniert& (*verifier)();
    /// Such values are not checked in the source data of a take-over.
    bool needsDefdaten = false;
};

/// Finds the predefined field types by their exact names, and throws std::runtime_error for any other. Thread-safe.
class FeldtypVordefiniertFactory {
public:
    static const FeldtypVordefiniertFactory& instance();

    const VordefiniertTypeInfo& getTypeInfo(std::string_view typeName) const;

    const IFeldtypVordefiniert& getFeldtypVordefiniert(std::string_view typeName) const {
        return getTypeInfo(typeName).verifier();
    }
};

}  // namespace durvanrules_39_0
