/*
 * Turns an error found in a number into a message key and a text, and reports both with the limits
 * of the format. The error alone fixes the key, while the text also depends on whether the field
 * is a plain number or money, with or without cents, and on whether it allows a sign. Wording
 * makes these choices, meldung combines them for each error, and reportZahlFehler adds the values
 * for the placeholders.
 */
#include "runtime/core/formats/zahl_fehler.h"

#include <string>

#include "runtime/core/formats/darstellungs_information_intern.h"
#include "runtime/core/formats/formal_error.h"

namespace durvanrules_39_0 {
namespace {

using Keys = IFormaleFehlerConstants;
using enum FormalText;

// The key is a view and owns no text, so what it points to must outlive the report.
struct Meldung {
    std::string_view key;
    FormalText text;
};

/// Picks the wording that fits a format.
class Wording {
public:
    explicit Wording(const ZahlFormat& format) : format_(format) {}

    // Money counts as having cents only with exactly 2 decimal places; any other number of places
    // gets the wording without cents. All three texts are evaluated before the call, so the
    // arguments must be valid for each kind of format.
    FormalText byKind(FormalText zahl, FormalText mitCent, FormalText ohneCent) const {
        if (!format_.geldbetrag) {
            return zahl;
        }
        return format_.nachkommastellen == 2 ? mitCent : ohneCent;
    }

    FormalText bySign(FormalText ohneVorzeichen, FormalText mitVorzeichen) const {
        return format_.vorzeichen ? mitVorzeichen : ohneVorzeichen;
    }

    // Describes the form that the field expects. Several errors share it, because the same
    // description answers a wrong character, a missing separator and a wrong number of decimal
    // places.
    FormalText requiredForm() const {
        return byKind(requiredZahl(), bySign(MitCentFormat, MitCentFormatMitVorzeichen), requiredOhneCent());
    }

    FormalText requiredOhneCent() const { return bySign(OhneCentFormat, OhneCentFormatMitVorzeichen); }

    FormalText noSign() const { return byKind(ZahlVorzeichen, MitCentVorzeichen, OhneCentVorzeichen); }

    // A whole number has only one group of digits, so its text speaks of digits in general, while
    // other plain numbers need the text about digits before the separator.
    FormalText fewerDigits() const {
        return byKind(format_.istGanzzahlig() ? bySign(ZahlStellen, ZahlStellenMitVorzeichen)
                                              : bySign(ZahlVorkommastellen, ZahlVorkommastellenMitVorzeichen),
                      bySign(MitCentVorkommastellen, MitCentVorkommastellenMitVorzeichen),
                      bySign(OhneCentStellen, OhneCentStellenMitVorzeichen));
    }

private:
    // Goes from the strictest form to the loosest: whole, then a fixed number of decimal places,
    // then a range up to a maximum. KeineZahl remains for a format that sets none of these.
    FormalText requiredZahl() const {
        if (format_.istGanzzahlig()) {
            return ZahlNichtGanz;
        }
        if (format_.festeNachkommastellen() > 0) {
            return bySign(ZahlFestkomma, ZahlFestkommaMitVorzeichen);
        }
        return format_.maxNachkommastellen > 0 ? ZahlNachkommastellenBereich : KeineZahl;
    }

    // Only a reference, so a Wording must not outlive its format. The temporary in
    // reportZahlFehler lasts just for the call to meldung.
    const ZahlFormat& format_;
};

Meldung meldung(ZahlFehler fehler, const Wording& text) {
    switch (fehler) {
        case ZahlFehler::MitPlus:
            // Where no sign is allowed, a plus gets the same text as any other sign. Where a minus
            // is allowed, the text has to be about the plus itself.
            return {Keys::zahlMitPlus, text.bySign(text.noSign(), text.byKind(ZahlPlus, MitCentPlus, OhneCentPlus))};
        case ZahlFehler::UngueltigeZeichen:
            return {Keys::zahlHatUngueltigeZeichen, text.requiredForm()};
        case ZahlFehler::NullMitVorzeichen:
            return {Keys::zahlNullEnthaeltVorzeichen,
                    text.byKind(ZahlNegativeNull, MitCentNegativeNull, OhneCentNegativeNull)};
        case ZahlFehler::MitVorzeichen:
            return {Keys::zahlMitVorzeichen, text.noSign()};
        case ZahlFehler::MitDezimalTrenner:
            return {Keys::zahlHatDezimalTrenner,
                    text.byKind(ZahlDezimalTrenner, MitCentFormat, text.requiredOhneCent())};
        case ZahlFehler::OhneDezimalTrenner:
            return {Keys::zahlOhneDezimalTrenner, text.requiredForm()};
        case ZahlFehler::Nachkommastellen:
            return {Keys::zahlFalscheAnzahlNachkommastellen, text.requiredForm()};
        case ZahlFehler::Vorkommastellen:
            return {Keys::zahlZuvieleVorkommastellen, text.fewerDigits()};
        case ZahlFehler::IstNull:
            // Without a sign no negative number can be entered, so ruling out zero means that the
            // number must be positive. With a sign, only zero itself is ruled out.
            return {Keys::zahlIstNull, text.bySign(NichtPositiv, IstNull)};
        case ZahlFehler::FuehrendeNullen:
            return {Keys::zahlHatFuehrendeNullen,
                    text.byKind(ZahlFuehrendeNullen, MitCentFuehrendeNullen, OhneCentFuehrendeNullen)};
        case ZahlFehler::ZuKurz:
            return {Keys::zahlZuKurz, text.byKind(ZahlZuKurz, MitCentZuKurz, OhneCentZuKurz)};
        case ZahlFehler::ZuLang:
            return {Keys::zahlZuLang, text.byKind(ZahlZuLang, MitCentZuLang, OhneCentZuLang)};
        case ZahlFehler::ZuKlein:
            return {Keys::zahlZuKlein, text.byKind(ZahlZuKlein, MitCentZuKlein, OhneCentZuKlein)};
        case ZahlFehler::ZuGross:
            return {Keys::zahlZuGross, text.byKind(ZahlZuGross, MitCentZuGross, OhneCentZuGross)};
        // Leaves the switch for the return below it, which also gives the function a result after
        // the switch. This text is the same for all formats.
        case ZahlFehler::StelligkeitZuLang:
            break;
    }
    return {Keys::stelligkeitZuLang, StelligkeitZuLang};
}

}  // namespace

PruefErgebnis reportZahlFehler(ZahlFehler fehler, const ZahlFormat& format, const PruefInformation& info) {
    const auto [key, text] = meldung(fehler, Wording(format));
    // The limit on digits applies to all formats, so <maxLength> must then show 15 and not the
    // field's own maximum. With a maxLaenge of 20, the message would otherwise name a limit that
    // the number may already have kept.
    const int maxLaenge = fehler == ZahlFehler::StelligkeitZuLang ? maxStelligkeit : format.maxLaenge;
    // The full list goes along with each error, whichever placeholders its text uses. The invalid
    // separator is the opposite of the one in use, so a decimal comma gives "Punkte", and two
    // fixed decimal places give "00" for <zeros>.
    return reportFormal(key, text, info,
                        {{"<decimalSeparator>", std::string(1, info.darstellung.getDezimalTrenner())},
                         {"<decimalSeparatorInvalid>", info.darstellung.isKommaTrenner() ? "Punkte" : "Kommata"},
                         {"<zeros>", std::string(format.festeNachkommastellen(), '0')},
                         {"<numberOfDecimalPlaces>", std::to_string(format.nachkommastellen)},
                         {"<maxNumberOfDecimalPlaces>", std::to_string(format.maxNachkommastellen)},
                         {"<numberOfDigitsBeforeDecimalPoint>", std::to_string(format.vorkommastellen)},
                         {"<minLength>", std::to_string(format.minLaenge)},
                         {"<maxLength>", std::to_string(maxLaenge)},
                         {"<minValue>", format.minWert},
                         {"<maxValue>", format.maxWert}});
}

}  // namespace durvanrules_39_0
