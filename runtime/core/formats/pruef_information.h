#pragma once

#include <string_view>

namespace durvanrules_39_0 {

class DarstellungsInformationIntern;
class IDaten;
class IDefdatenSteuernummer;
class IErgebnis;
class IIdentifier;
class ILogger;

/// One value to check, and all that its check needs. Owns nothing.
struct PruefInformation {
    std::string_view wert;
    const IIdentifier& identifier;
    IErgebnis& ergebnis;
    bool nurPruefen = false;  ///< Only answer the verdict, report nothing.
    const DarstellungsInformationIntern& darstellung;
    const IDefdatenSteuernummer* steuernummerDaten = nullptr;
    ILogger* debugLogger = nullptr;  ///< Null unless debug output is wanted.
    const IDaten& daten;             ///< Names the field in a message.
    bool quelldatenart = false;      ///< Selects the wording for the source data of a take-over.
};

enum class PruefErgebnis {
    Gueltig = 0,
    FormalerFehler = 1,
    TestIdNummer = 2,  ///< Reported as an error, but the value is usable.
};

}  // namespace durvanrules_39_0
