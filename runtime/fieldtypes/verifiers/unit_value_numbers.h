#pragma once

#include "runtime/fieldtypes/feldtyp_vordefiniert.h"

namespace durvanrules_39_0 {

/// The file number of a unit-value assessment of real property. Stored as digits only: four for the office, the
/// state's own groups, and a check digit.
class EWAzVerifier final : public IFeldtypVordefiniert {
public:
    FehlerId pruefe(std::string_view value, const IDefdatenSteuernummer* defdaten) const override;

    /// Reads the number as its state writes it, followed by "@" and the state's abbreviation. Throws
    /// std::invalid_argument without definition data, and for an abbreviation that names no state.
    Conversion convertFromOberflaeche(std::string_view value, const IDefdatenSteuernummer* defdaten) const override;

    /// The digits that the state shows, without separators and without the abbreviation.
    Conversion convertToOberflaeche(std::string_view value, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace durvanrules_39_0
