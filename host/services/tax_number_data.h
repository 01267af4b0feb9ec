#pragma once

#include "sdk/plugin/defdaten.h"

namespace kalvo::host {

/// How the sixteen states write and check their tax numbers. There is no register of tax offices behind it: an office
/// is known when its first two digits are a state's, and is named by its number and state. Threads may share it.
class TaxNumberData final : public plugin2::iface::IDefdaten {
public:
    HostResultCode getDruckSteuernummer(const std::string& taxNumber, std::string& printForm) const override;
    HostResultCode getFinanzamtAdresse(const std::string& office,
                                       plugin2::iface::FinanzamtAdresse& address) const override;
    bool isFinanzamtBekannt(int office) const override;
    std::string getEmpfaengerFuerFinanzamt(int prefix) const override;
    plugin2::iface::Formatierung getFormatierung(int prefix) const override;
    plugin2::iface::Pruefziffernverfahren getPruefziffernverfahren(int prefix, int office, int district) const override;
    std::vector<std::pair<std::string, std::string>> getMusterListe(int prefix) const override;
    bool isBundeslandKuerzelBekannt(const std::string& code) const override;
    std::set<std::string> getVerboteneTeleNummern() const override;
};

}  // namespace kalvo::host
