/*
 * Holds the compile-time constants that describe this data kind as a whole, such as its year,
 * decimal separator and version strings, in one inline object shared by all source files that
 * include the header.
 */
#pragma once

#include <string_view>

#include "runtime/core/api/meta_tables.h"

namespace kalvo_77_2017::tables {

// Must stay above dataKind, whose initializer refers to it.
inline constexpr std::string_view applicationConditions[] = {"Bescheid_gewuenscht"};

/// The properties of the data kind: the income-surplus statement of 2017.
inline constexpr durvanrules_39_0::MetaDatenartBeschreibung dataKind{
    .zvVersion = "39.1.1",
    .dezimaltrenner = ',',
    .applikationsBedingungen = applicationConditions,
    .datenart = "77",
    .langName = "77",
    .vz = 2017,
    .vzFuerDatumsErgaenzung = 2017,
    .anwendung = "kalvo",
    .version = "3.6",
    .vzBasiert = true,
    .maxAnzahlUsb = 500,
    .zvServletname = "generator version 9.1.2 (Build: 2020-11-17T15:45:29CET)",
    .zvHostname = "localhost",
    .feldnamenEindeutig = true,
    .jahressteuer = true,
    .anhaengeVersion = "1",
    .anhaengeNamespace = "http://kalvo.example/durvan/anhaenge/simple/v1",
};

}  // namespace kalvo_77_2017::tables
