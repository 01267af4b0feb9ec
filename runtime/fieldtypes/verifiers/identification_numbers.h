#pragma once

#include "runtime/fieldtypes/feldtyp_vordefiniert.h"

namespace durvanrules_39_0 {

/// The personal tax identification number: 11 digits. One that begins with 0 is a test number.
class IdNrVerifier final : public IFeldtypVordefiniert {
public:
    FehlerId pruefe(std::string_view value, const IDefdatenSteuernummer* defdaten) const override;
};

/// A procedure identifier or approval number: 11 digits.
class VerfahrenskennungVerifier final : public IFeldtypVordefiniert {
public:
    FehlerId pruefe(std::string_view value, const IDefdatenSteuernummer* defdaten) const override;
};

/// "EU" and 9 digits, the first three of which name a country.
class RegistrierungsnummerVerifier final : public IFeldtypVordefiniert {
public:
    FehlerId pruefe(std::string_view value, const IDefdatenSteuernummer* defdaten) const override;
};

/// The key of a family-benefits office: "FK" and 9 digits.
class FAMKASchluesselVerifier final : public IFeldtypVordefiniert {
public:
    FehlerId pruefe(std::string_view value, const IDefdatenSteuernummer* defdaten) const override;
};

/// The 9 digits of that key alone.
class FAMKASchluesselNumerischVerifier final : public IFeldtypVordefiniert {
public:
    FehlerId pruefe(std::string_view value, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace durvanrules_39_0
