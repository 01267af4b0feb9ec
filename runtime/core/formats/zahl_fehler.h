#pragma once

#include "runtime/core/formats/format_records.h"
#include "runtime/core/formats/pruef_information.h"

namespace durvanrules_39_0 {

/// No number may have more digits than this.
inline constexpr int maxStelligkeit = 15;

/// What can be wrong with a number, in the order in which it is looked for.
enum class ZahlFehler {
    MitPlus,
    UngueltigeZeichen,
    StelligkeitZuLang,
    NullMitVorzeichen,
    MitVorzeichen,
    MitDezimalTrenner,
    OhneDezimalTrenner,
    Nachkommastellen,
    Vorkommastellen,
    IstNull,
    FuehrendeNullen,
    ZuKurz,
    ZuLang,
    ZuKlein,
    ZuGross,
};

/// Reports the error in the wording for that format.
PruefErgebnis reportZahlFehler(ZahlFehler fehler, const ZahlFormat& format, const PruefInformation& info);

}  // namespace durvanrules_39_0
