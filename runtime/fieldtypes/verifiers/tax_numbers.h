#pragma once

#include "runtime/fieldtypes/feldtyp_vordefiniert.h"

namespace durvanrules_39_0 {

/// A tax number in the uniform form: four digits for the office, "0", seven for district and taxpayer, and a check
/// digit. Without definition data only this layout is checked. Faulty definition data throw std::runtime_error.
///
/// The display form is the number as its state writes it, "@" and the first two digits of the office. The conversions
/// throw std::runtime_error without definition data, and for a display form without "@".
class SteuernummerVerifier final : public IFeldtypVordefiniert {
public:
    FehlerId pruefe(std::string_view value, const IDefdatenSteuernummer* defdaten) const override;
    Conversion convertFromOberflaeche(std::string_view value, const IDefdatenSteuernummer* defdaten) const override;
    Conversion convertToOberflaeche(std::string_view value, const IDefdatenSteuernummer* defdaten) const override;
};

/// A tax number of the federal office 9116. Without definition data every value passes.
class BundessteuernummerVerifier final : public IFeldtypVordefiniert {
public:
    FehlerId pruefe(std::string_view value, const IDefdatenSteuernummer* defdaten) const override;
};

/// The four-digit number of a tax office. Without definition data every value passes.
class BundesfinanzamtsnummerVerifier final : public IFeldtypVordefiniert {
public:
    FehlerId pruefe(std::string_view value, const IDefdatenSteuernummer* defdaten) const override;
};

/// The abbreviation of a state, such as "BY". Without definition data every value passes.
class LaenderkuerzelVerifier final : public IFeldtypVordefiniert {
public:
    FehlerId pruefe(std::string_view value, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace durvanrules_39_0
