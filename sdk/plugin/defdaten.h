#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "sdk/plugin/api.h"
#include "sdk/plugin/host_result_code.h"

namespace kalvo::plugin2::iface {

/// How a state shows its tax numbers: praefix, office, trenner1, district, trenner2, distinguishing number, suffix,
/// check digit. The four texts are regular expressions. District and distinguishing number have 7 digits together.
struct Formatierung {
    int stellenBezirk{};
    int stellenFinanzamt{};  ///< How many of the last digits of the four-digit office number are shown.
    int stellenWert3{};      ///< Passed on, never read.
    int stellenUnterscheidung{};
    std::string praefix{};
    std::string trenner1{};
    std::string trenner2{};
    std::string suffix{};
};

/// How the last digit of a 13-digit tax number follows from the twelve before it.
struct Pruefziffernverfahren {
    /// "11er-Verfahren", "2er-Verfahren", "modifiziertes 11er-Verfahren" or "11er-Verfahren-NRW".
    std::string bezeichnung{};
    std::vector<int> faktoren{};   ///< Twelve.
    std::vector<int> summanden{};  ///< Twelve for "2er-Verfahren"; the others need none.
};

/// A tax office's name, in two parts of which the second may be empty, and its address.
struct FinanzamtAdresse {
    std::string name{};
    std::string nameSuffix{};
    std::string street{};
    std::string postcode{};
    std::string town{};
};

/// The host's tax-number definition data. A tax number has 13 digits; the first four are its tax office, and the first
/// two, the prefix, stand for the state. Operations that take a prefix may throw `std::runtime_error` for an unknown
/// one.
class KALVO_SDK_API IDefdaten {
public:
    virtual ~IDefdaten() = default;

    /// `Success` when `printForm` now holds the tax number as its state writes it. `taxNumber` is unchecked input.
    virtual HostResultCode getDruckSteuernummer(const std::string& taxNumber, std::string& printForm) const = 0;

    /// `Success` when the office was found and `address` filled. `office` is unchecked input.
    virtual HostResultCode getFinanzamtAdresse(const std::string& office, FinanzamtAdresse& address) const = 0;

    virtual bool isFinanzamtBekannt(int office) const = 0;

    /// The recipient of declarations for the offices with this prefix: their state's code.
    virtual std::string getEmpfaengerFuerFinanzamt(int prefix) const = 0;

    virtual Formatierung getFormatierung(int prefix) const = 0;

    /// `office` is -1 when the caller has none.
    virtual Pruefziffernverfahren getPruefziffernverfahren(int prefix, int office, int district) const = 0;

    /// The first text of each pair is a regular expression that no valid tax number matches; the second is not read.
    virtual std::vector<std::pair<std::string, std::string>> getMusterListe(int prefix) const = 0;

    /// Whether `code`, such as "BY", stands for a state.
    virtual bool isBundeslandKuerzelBekannt(const std::string& code) const = 0;

    /// Texts that no generated tele number may contain.
    virtual std::set<std::string> getVerboteneTeleNummern() const = 0;
};

}  // namespace kalvo::plugin2::iface
