#pragma once

#include "runtime/fieldtypes/feldtyp_vordefiniert.h"

namespace durvanrules_39_0 {

/// Month and year, as in "12.17".
class DatumMMJJVerifier final : public IFeldtypVordefiniert {
public:
    FehlerId pruefe(std::string_view value, const IDefdatenSteuernummer* defdaten) const override;
};

/// Day, month and year, as in "24.12.17". Every fourth year is a leap year, 00 included.
class DatumTTMMJJVerifier final : public IFeldtypVordefiniert {
public:
    FehlerId pruefe(std::string_view value, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace durvanrules_39_0
