#pragma once

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "runtime/core/api/darstellungs_information.h"

namespace durvanrules_39_0 {

class IDefdatenSteuernummer;

/// How far a run goes.
enum class Pruefungsart {
    NurFormalOhnePflichtFeldPruefung = 0,            ///< Only the formal check.
    GesamtPruefungMitAbbruchBeiFormalenFehlern = 1,  ///< The rules too, unless there are formal errors.
    GesamtPruefung = 2,                              ///< The rules in any case.
};

/// Which rules a run evaluates. A run for hints alone does not report formal errors either.
enum class Regelart { Fehler = 0, Hinweis = 1, Alle = 2 };

/// Steers one validation run, which takes a copy.
struct ValidierungsModus {
    /// The host's tax-number definitions; not owned.
    const IDefdatenSteuernummer* defdaten = nullptr;
    DarstellungsInformation darstellung{};
    Pruefungsart pruefungsart = Pruefungsart::GesamtPruefung;
    Regelart regelart = Regelart::Alle;
    /// What the rules take as now.
    boost::posix_time::ptime aktuellesDatumFuerTest = boost::posix_time::second_clock::local_time();
};

}  // namespace durvanrules_39_0
