#pragma once

#include <memory>

#include "runtime/core/formats/field_format.h"
#include "runtime/core/meta/meta_datenart.h"

namespace durvanrules_39_0::test {

inline constexpr FieldFormat amountFormat{"P", ZahlFormat{.vorzeichen = true,
                                                          .vorkommastellen = 12,
                                                          .nachkommastellen = 2,
                                                          .angezeigteMinLaenge = 4,
                                                          .angezeigteMaxLaenge = 16,
                                                          .geldbetrag = true}};
inline constexpr FieldFormat textFormat{
    "C", StringFormat{.maxLaenge = 20, .angezeigteMinLaenge = 1, .angezeigteMaxLaenge = 20}};
inline constexpr FieldFormat dateFormat{"D", DatumFormat{.muster = "dd.MM.yyyy", .jahrAb1900Pruefen = true}};
inline constexpr FieldFormat yesNoFormat{"Y", JaNeinFormat{.wertWahr = "1", .wertFalsch = "2"}};

/// The values "r", "g" and "bl", shown as "rot", "grün" and "blau", with their "Ton": "warm", "kalt" and "kalt".
extern const FieldFormat colourFormat;

/// Data kind "test_1_2017_39.0", with unique field names and a decimal comma.
inline constexpr MetaDatenartBeschreibung sampleDescription{
    .zvVersion = "39.0",
    .datenart = "1",
    .vz = 2017,
    .vzFuerDatumsErgaenzung = 2017,
    .anwendung = "test",
    .version = "1.0",
    .vzBasiert = true,
    .feldnamenEindeutig = true,
};

/// A small form. Every field has the indexes (instance, row).
///
///     /Main/Head     name (text), date, colour, answer (yes/no), total (amount)
///     /Main/Items    label (text) and price (amount), 9 rows each
///     /Partner/Data  partner (text), share (amount), asset (amount, 9 rows); sub-areas up to 99
MetaTables sampleTables();

/// Meta data that permit line breaks, ASCII and the upper half of Latin-1. The rows of the tables must outlive them.
std::unique_ptr<MetaDatenartVZApp> makeDataKind(const MetaTables& tables = sampleTables(),
                                                const MetaDatenartBeschreibung& description = sampleDescription);

}  // namespace durvanrules_39_0::test
