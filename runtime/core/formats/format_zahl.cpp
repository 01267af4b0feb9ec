/*
 * Checks, converts and sorts numbers and amounts of money. A check first takes the text apart into
 * a Schreibweise and then applies the rules of the format in a fixed order, so that the first
 * broken rule is the one reported. Internal and display form differ only in the decimal separator.
 * Sorting goes by numeric value, not by text.
 */
#include "runtime/core/formats/format_zahl.h"

#include <algorithm>
#include <optional>

#include "runtime/core/api/meta_data_validierung.h"
#include "runtime/core/api/meta_feld.h"
#include "runtime/core/formats/darstellungs_information_intern.h"
#include "runtime/core/formats/zahl_fehler.h"
#include "runtime/core/text/strings.h"
#include "runtime/core/values/rational_number.h"

namespace durvanrules_39_0 {
namespace {

/// How a number is written: an optional sign, digits, and optionally the separator and more digits.
struct Schreibweise {
    bool plus = false;
    bool minus = false;
    // Signed, like the limits in ZahlFormat, where notSet is -1.
    std::ptrdiff_t vorkommastellen = 0;
    std::ptrdiff_t nachkommastellen = 0;
    bool fuehrendeNull = false;
    // True until a digit other than 0 turns up, so "0,00" counts as zero as well.
    bool istNull = true;
};

/// Nothing if the text is no number.
std::optional<Schreibweise> lies(std::string_view text, char trenner) {
    Schreibweise zahl{.plus = text.starts_with('+'), .minus = text.starts_with('-')};
    // The bool counts as 1 or 0, so one sign at most is removed. In "+-5" the second sign is then
    // an invalid character.
    text.remove_prefix(zahl.plus || zahl.minus);
    std::optional<std::ptrdiff_t> trennerPosition;
    for (std::ptrdiff_t i = 0; i < std::ssize(text); ++i) {
        if (isDigit(text[i])) {
            zahl.istNull &= text[i] == '0';
        } else if (text[i] == trenner && !trennerPosition) {
            // Only the first separator is accepted; a second one, as in "1,2,3", makes the text
            // invalid.
            trennerPosition = i;
        } else {
            return std::nullopt;
        }
    }
    // Digits are needed on both sides of a separator, so "-", ",5" and "5," are no numbers. The
    // test for empty must come first, as front and back need a character.
    if (text.empty() || text.front() == trenner || text.back() == trenner) {
        return std::nullopt;
    }
    // "-012,50" leaves "012,50" with the separator at 3: 3 places before it and 6 - 3 - 1 = 2
    // after it. The leading 0 counts because 3 > 1; the one in "0,5" does not.
    zahl.vorkommastellen = trennerPosition.value_or(std::ssize(text));
    zahl.nachkommastellen = trennerPosition ? std::ssize(text) - *trennerPosition - 1 : 0;
    zahl.fuehrendeNull = text.front() == '0' && zahl.vorkommastellen > 1;
    return zahl;
}

std::optional<ZahlFehler> pruefeVorzeichen(const Schreibweise& zahl, const ZahlFormat& format) {
    if (zahl.minus && !format.vorzeichen) {
        // "-0" in an amount that allows neither a sign nor zero is reported as zero, not for its
        // sign.
        return zahl.istNull && !format.nullErlaubt && format.geldbetrag ? ZahlFehler::IstNull
                                                                        : ZahlFehler::MitVorzeichen;
    }
    // Where zero is not allowed, "-0" passes on to pruefeZiffern, which reports the zero.
    if (zahl.minus && zahl.istNull && format.nullErlaubt) {
        return ZahlFehler::NullMitVorzeichen;
    }
    return std::nullopt;
}

std::optional<ZahlFehler> pruefeZiffern(const Schreibweise& zahl, const ZahlFormat& format) {
    if (format.istGanzzahlig() && zahl.nachkommastellen > 0) {
        return ZahlFehler::MitDezimalTrenner;
    }
    if (format.nachkommastellen > 0 && zahl.nachkommastellen == 0) {
        return ZahlFehler::OhneDezimalTrenner;
    }
    // With 2 places and no maximum this is 2, so exactly two are required. With 0 and a maximum of
    // 4 it is 4, so up to four are allowed. With neither given it is 0, and the places are not
    // limited.
    const int hoechstens = std::max(format.maxNachkommastellen, format.festeNachkommastellen());
    if (hoechstens > 0 && (zahl.nachkommastellen < format.nachkommastellen || zahl.nachkommastellen > hoechstens)) {
        return ZahlFehler::Nachkommastellen;
    }
    if (format.vorkommastellen > 0 && zahl.vorkommastellen > format.vorkommastellen) {
        return ZahlFehler::Vorkommastellen;
    }
    if (zahl.istNull && !format.nullErlaubt) {
        return ZahlFehler::IstNull;
    }
    if (zahl.fuehrendeNull && !format.fuehrendeNullen) {
        return ZahlFehler::FuehrendeNullen;
    }
    return std::nullopt;
}

std::optional<ZahlFehler> pruefeGrenzen(std::string_view wert, const ZahlFormat& format) {
    // The length includes sign and separator: "-1,50" has 5. An unset minimum of -1 is never
    // undercut and needs no test of its own, unlike the maximum below.
    if (std::ssize(wert) < format.minLaenge) {
        return ZahlFehler::ZuKurz;
    }
    if (format.maxLaenge != notSet && std::ssize(wert) > format.maxLaenge) {
        return ZahlFehler::ZuLang;
    }
    // The limits themselves are allowed values, and an empty limit is skipped.
    if (!format.minWert.empty() && RationalNumber(wert) < RationalNumber(format.minWert)) {
        return ZahlFehler::ZuKlein;
    }
    if (!format.maxWert.empty() && RationalNumber(wert) > RationalNumber(format.maxWert)) {
        return ZahlFehler::ZuGross;
    }
    return std::nullopt;
}

std::optional<ZahlFehler> pruefe(std::string_view wert, char trenner, const ZahlFormat& format) {
    const std::optional<Schreibweise> zahl = lies(wert, trenner);
    if (!zahl) {
        return ZahlFehler::UngueltigeZeichen;
    }
    if (zahl->plus) {
        return ZahlFehler::MitPlus;
    }
    // This comes before the limits, so a number with too many digits is never turned into a
    // RationalNumber by the check.
    if (zahl->vorkommastellen + zahl->nachkommastellen > maxStelligkeit) {
        return ZahlFehler::StelligkeitZuLang;
    }
    if (const auto fehler = pruefeVorzeichen(*zahl, format)) {
        return fehler;
    }
    if (const auto fehler = pruefeZiffern(*zahl, format)) {
        return fehler;
    }
    return pruefeGrenzen(wert, format);
}

// Returns literals, because the base class keeps only a view of the name. An amount without a
// stated number of places counts as one with cents.
std::string_view feldtypOf(const ZahlFormat& format) {
    if (!format.geldbetrag) {
        return "Zahl";
    }
    return format.nachkommastellen == 0 ? "GeldBetragOhneCent" : "GeldBetragMitCent";
}

}  // namespace

FormatDefinitionZahl::FormatDefinitionZahl(const ZahlFormat& format)
    : IFormatDefinition(FormatTyp::Zahl, feldtypOf(format)), format_(format) {
    const int nachkommastellen = std::max(format.nachkommastellen, 0);
    // With a maximum given, an unset minimum becomes 0. Without one, format_ keeps notSet, or
    // istGanzzahlig would take the number for an integer; the attribute answers 0 either way.
    if (format.maxNachkommastellen > 0) {
        format_.nachkommastellen = nachkommastellen;
    }
    if (format.vorkommastellen != notSet) {
        setWert(IMetaFeld::KEY_Vorkommastellen, format.vorkommastellen);
    }
    setWert(IMetaFeld::KEY_Nachkommastellen, nachkommastellen);
    // Without a maximum of its own the format answers the minimum here, such as 2 for both.
    setWert(IMetaFeld::KEY_MaxNachkommastellen,
            format.maxNachkommastellen == notSet ? nachkommastellen : format.maxNachkommastellen);
    setWert(IMetaFeld::KEY_Vorzeichen, format.vorzeichen);
    setWert(IMetaFeld::KEY_NullErlaubt, format.nullErlaubt);
    setWert(IMetaFeld::KEY_FuehrendeNullen, format.fuehrendeNullen);
    // These are the lengths to show; the check uses minLaenge and maxLaenge from format_.
    setLaengen(format.angezeigteMinLaenge, format.angezeigteMaxLaenge);
}

PruefErgebnis FormatDefinitionZahl::pruefeFormat(const PruefInformation& info, const IMetaDataValidierung&) const {
    const std::optional<ZahlFehler> fehler = pruefe(info.wert, info.darstellung.getDezimalTrenner(), format_);
    return fehler ? reportZahlFehler(*fehler, format_, info) : PruefErgebnis::Gueltig;
}

std::string FormatDefinitionZahl::konvertiere(std::string_view wert, const DarstellungsInformationIntern& darstellung,
                                              bool nachDarstellung, const IDefdatenSteuernummer*) const {
    const char intern = darstellung.getStandardDezimalTrenner();
    const char angezeigt = darstellung.getDezimalTrenner();
    if (intern == angezeigt) {
        return std::string(wert);
    }
    // A valid number has at most one separator and no grouping, so replacing the character is
    // enough: "1234.5" becomes "1234,5" and back.
    return nachDarstellung ? replaceChar(std::string(wert), intern, angezeigt)
                           : replaceChar(std::string(wert), angezeigt, intern);
}

int FormatDefinitionZahl::vergleiche(std::string_view a, std::string_view b) const {
    // Compared as numbers, "9" comes before "10", which a text comparison would reverse.
    return toVergleich(RationalNumber(a) <=> RationalNumber(b));
}

std::string FormatDefinitionZahl::getNullwert(const IMetaDataValidierung& validierung,
                                              const DarstellungsInformation* darstellung) const {
    std::string nullwert = "0";
    // Two fixed places give "0,00" with a comma as separator. If the number of places may vary, it
    // stays "0".
    if (const int stellen = format_.festeNachkommastellen(); stellen > 0) {
        const DarstellungsInformationIntern intern(validierung.getDezimaltrenner(),
                                                   darstellung != nullptr ? *darstellung : DarstellungsInformation(),
                                                   validierung.getJahr());
        nullwert.append(1, intern.getDezimalTrenner()).append(stellen, '0');
    }
    return nullwert;
}

}  // namespace durvanrules_39_0
