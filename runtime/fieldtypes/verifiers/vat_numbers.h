#pragma once

#include "runtime/fieldtypes/feldtyp_vordefiniert.h"

namespace durvanrules_39_0 {

/// The VAT identification number of a member state, beginning with the state's two capitals.
class UStIdNrVerifier final : public IFeldtypVordefiniert {
public:
    FehlerId pruefe(std::string_view value, const IDefdatenSteuernummer* defdaten) const override;
};

/// A German VAT identification number without its "DE".
class DeutscheUStIdNrVerifier final : public IFeldtypVordefiniert {
public:
    FehlerId pruefe(std::string_view value, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace durvanrules_39_0
