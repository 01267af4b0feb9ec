/*
 * Turns a key and a verifier's verdict into a German message text. The base lookup scans a
 * constant table of key, verdict and text from top to bottom; one derived lookup replaces the
 * wording for a single key, the other cuts the leading field mention from the base result.
 * fehlerLookup hands out shared instances of the default and the source data lookup, and virtual
 * dispatch then picks the wording behind the base reference. The texts are views of string
 * literals, so they can be returned without copying and their placeholders are still unresolved.
 */
#include "runtime/fieldtypes/error_lookup.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

namespace durvanrules_39_0 {
namespace {

using Keys = IFeldtypVordefiniertFehlerIds;

// One row of the message table. Rows of one key may differ by verdict, as for ungueltigeIBAN with
// 601 to 604, or a single row may cover them all. The first matching row wins, so an open row
// placed above a specific one of the same key would hide it.
struct PredefinedText {
    std::string_view key;
    std::optional<FehlerId> id;
    std::string_view text;
};

// An empty optional that leaves the verdict of a row open: value_or then yields the requested
// verdict itself, so the comparison in the search succeeds.
constexpr std::optional<FehlerId> everyId;

// clang-format off
constexpr PredefinedText predefinedTexts[] = {
    {Keys::ungueltigeEmail, everyId,
     "Feld '$<fieldName>$': ungültige E-Mail-Adresse."},
    {Keys::ungueltigeIDNummer, everyId,
     "Feld '$<fieldName>$': Ungültige Identifikationsnummer."},
    {Keys::testIDNummer, FehlerId::IdNrTestnummer,
     "Feld '$<fieldName>$' ist eine Test-Identifikationsnummer und nur für den Testbetrieb zugelassen."},
    {Keys::ungueltigeSteuernummer, everyId,
     "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben."},
    {Keys::ungueltigesEinheitswertAktenzeichen, everyId,
     "Feld '$<fieldName>$': Sie haben ein ungültiges Einheitswert-Aktenzeichen angegeben."},
    {Keys::ungueltigeBundesfinanzamtsnummer, FehlerId::FinanzamtsnummerAufbau,
     "Feld '$<fieldName>$': Ungültige Bundesfinanzamtsnummer: Der formale Aufbau der angegebenen Bundesfinanzamtsnummer ist ungültig. Die Bundesfinanzamtsnummer ist als vierstellige Zahl anzugeben."},
    {Keys::ungueltigeBundesfinanzamtsnummer, FehlerId::FinanzamtsnummerUnbekannt,
     "Feld '$<fieldName>$': Ungültige Bundesfinanzamtsnummer: Die Bundesfinanzamtsnummer ist ungültig oder wird aktuell im DURVAN-Verfahren nicht unterstützt."},
    {Keys::ungueltigesLaenderkuerzel, everyId,
     "Feld '$<fieldName>$': Ungültiges Länderkürzel: Das Länderkürzel ist ungültig oder wird aktuell im DURVAN-Verfahren nicht unterstützt."},
    {Keys::ungueltigeUStIDNr, FehlerId::UStIdNrAufbau,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. Die UStIDNr muss mit zwei Großbuchstaben beginnen, dem Länderkürzel. Die folgenden Zeichen können Kleinbuchstaben, Großbuchstaben, Ziffern oder die Sonderzeichen '+' und '*', jedoch keine anderen Sonderzeichen, keine Leerzeichen und keine Umlaute sein."},
    {Keys::ungueltigeUStIDNr, FehlerId::UStIdNrLaengeDeutschland,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. In Deutschland muss die UStIDNr nach dem zweistelligen Länderkürzel genau 9 Zeichen enthalten."},
    {Keys::ungueltigeUStIDNr, FehlerId::UStIdNrZuKurz,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. Die UStIDNr muss nach dem zweistelligen Länderkürzel mindestens 5 Zeichen enthalten."},
    {Keys::ungueltigeUStIDNr, FehlerId::UStIdNrZuLang,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. Die UStIDNr darf nach dem zweistelligen Länderkürzel maximal 12 Zeichen enthalten."},
    {Keys::ungueltigeUStIDNr, FehlerId::UStIdNrUngueltig,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Die angegebene Umsatzsteuer-Identifikationsnummer ist ungültig."},
    {Keys::ungueltigeIBAN, FehlerId::IbanAufbau,
     "Feld '$<fieldName>$': Ungültige IBAN: IBAN muss aus zweistelligem Ländercode gefolgt von zweistelliger Prüfziffer gefolgt von der Basic Bank Account Number bestehen. Achten Sie auch darauf, keine Leerzeichen einzugeben."},
    {Keys::ungueltigeIBAN, FehlerId::IbanLand,
     "Feld '$<fieldName>$': Ungültige IBAN: Der angegebene Ländercode ist ungültig oder wird aktuell im DURVAN-Verfahren nicht unterstützt."},
    {Keys::ungueltigeIBAN, FehlerId::IbanAufbauDesLandes,
     "Feld '$<fieldName>$': Ungültige IBAN: Die angegebene IBAN entspricht nicht dem für das angegebene Land definierten formalen Aufbau der IBAN."},
    {Keys::ungueltigeIBAN, FehlerId::IbanPruefziffer,
     "Feld '$<fieldName>$': Ungültige IBAN: Die Prüfziffernberechnung zur angegebenen IBAN führt zu einer abweichenden Prüfziffer."},
    {Keys::ungueltigeBIC, FehlerId::BicAufbau,
     "Feld '$<fieldName>$': Ungültiger BIC: Der formale Aufbau des angegebenen BIC ist ungültig."},
    {Keys::ungueltigeBIC, FehlerId::BicLand,
     "Feld '$<fieldName>$': Ungültiger BIC: Der angegebene Ländercode ist ungültig oder wird aktuell im DURVAN-Verfahren nicht unterstützt."},
    {Keys::ungueltigesDatumMMJJ, everyId,
     "Das Datum im Feld '$<fieldName>$' ist nicht gültig. (Erforderliches Format: MM.JJ)."},
    {Keys::ungueltigesDatumTTMMJJ, everyId,
     "Das Datum im Feld '$<fieldName>$' ist nicht gültig. (Erforderliches Format: TT.MM.JJ)."},
    {Keys::ungueltigeBundessteuernummer, everyId,
     "Feld '$<fieldName>$': Sie haben eine ungültige Bundessteuernummer angegeben."},
    {Keys::ungueltigeDeutscheUStIDNr, FehlerId::DeutscheUStIdNrLaenge,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. In Deutschland muss die UStIDNr genau 9 Ziffern enthalten."},
    {Keys::ungueltigeDeutscheUStIDNr, FehlerId::DeutscheUStIdNrAufbau,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. In Deutschland besteht die UStIDNr aus 9 Ziffern, wobei die erste Ziffer von 0 verschieden ist."},
    {Keys::ungueltigeDeutscheUStIDNr, FehlerId::DeutscheUStIdNrUngueltig,
     "Feld '$<fieldName>$': Ungültige UStIDNr: Die angegebene Umsatzsteuer-Identifikationsnummer ist ungültig."},
    {Keys::ungueltigeVerfahrenskennung, FehlerId::VerfahrenskennungLaenge,
     "Feld '$<fieldName>$': Ungültige Verfahrenskennung bzw. Zulassungsnummer: Der formale Aufbau der angegebenen Verfahrenskennung bzw. Zulassungsnummer ist ungültig. Die Verfahrenskennung bzw. Zulassungsnummer muss genau 11 Ziffern enthalten."},
    {Keys::ungueltigeVerfahrenskennung, FehlerId::VerfahrenskennungAufbau,
     "Feld '$<fieldName>$': Ungültige Verfahrenskennung bzw. Zulassungsnummer: Der formale Aufbau der angegebenen Verfahrenskennung bzw. Zulassungsnummer ist ungültig. Die Verfahrenskennung bzw. Zulassungsnummer besteht aus 11 Ziffern, wobei die erste Ziffer von 0 verschieden ist."},
    {Keys::ungueltigeVerfahrenskennung, FehlerId::VerfahrenskennungPruefziffer,
     "Feld '$<fieldName>$': Ungültige Verfahrenskennung bzw. Zulassungsnummer: Die angegebene Verfahrenskennung bzw. Zulassungsnummer ist ungültig."},
    {Keys::ungueltigeRegistrierungsnummer, FehlerId::RegistrierungsnummerLaenge,
     "Feld '$<fieldName>$': Ungültige Registrierungsnummer: Der formale Aufbau der angegebenen Registrierungsnummer ist ungültig. Die Registrierungsnummer muss genau 11 Zeichen enthalten."},
    {Keys::ungueltigeRegistrierungsnummer, FehlerId::RegistrierungsnummerAufbau,
     "Feld '$<fieldName>$': Ungültige Registrierungsnummer: Der formale Aufbau der angegebenen Registrierungsnummer ist ungültig. Die Registrierungsnummer muss nach dem Präfix EU 9 Ziffern enthalten."},
    {Keys::ungueltigeRegistrierungsnummer, FehlerId::RegistrierungsnummerLand,
     "Feld '$<fieldName>$': Ungültige Registrierungsnummer: Die angegebene Registrierungsnummer ist ungültig."},
    {Keys::ungueltigeRegistrierungsnummer, FehlerId::RegistrierungsnummerPruefziffer,
     "Feld '$<fieldName>$': Ungültige Registrierungsnummer: Die angegebene Registrierungsnummer ist ungültig."},
    {Keys::ungueltigerFAMKASchluessel, FehlerId::FamkaAufbau,
     "Feld '$<fieldName>$': Ungültiger FAMKA-Schlüssel: Der formale Aufbau des angegebenen FAMKA-Schlüssels ist ungültig. Der FAMKA-Schlüssel beginnt mit dem Präfix FK. Danach folgen 9 Ziffern."},
    {Keys::ungueltigerFAMKASchluessel, FehlerId::FamkaPruefziffer,
     "Feld '$<fieldName>$': Ungültiger FAMKA-Schlüssel: Der angegebene FAMKA-Schlüssel ist ungültig."},
    {Keys::ungueltigerFAMKASchluesselNurNumerischerTeil, FehlerId::FamkaNumerischAufbau,
     "Feld '$<fieldName>$': Ungültiger FAMKA-Schlüssel (nur numerischer Teil): Der formale Aufbau des angegebenen FAMKA-Schlüssels ist ungültig. Der Schlüssel muss aus genau 9 Ziffern bestehen."},
    {Keys::ungueltigerFAMKASchluesselNurNumerischerTeil, FehlerId::FamkaNumerischPruefziffer,
     "Feld '$<fieldName>$': Ungültiger FAMKA-Schlüssel (nur numerischer Teil): Die Prüfziffernberechnung zum angegebenen FAMKA-Schlüssel führt zu einer abweichenden Prüfziffer."},
};
// clang-format on

}  // namespace

// Returns the first row whose key matches and whose verdict is equal or left open. For
// ungueltigeBIC with BicLand the row for 101 is passed over and the one for 102 returned; for
// ungueltigeEmail the single row matches whatever the failure is. The key is compared by content,
// so it need not be the constant itself.
std::string_view DefaultFehlerLookup::getFehlerText(std::string_view key, FehlerId fehlerId) const {
    // Must come before the search: an open row would match Gueltig too and give an error text for
    // a valid value, and a key with only specific rows would end in the exception. An unknown key
    // therefore goes unnoticed here.
    if (fehlerId == FehlerId::Gueltig) {
        return {};
    }
    for (const PredefinedText& entry : predefinedTexts) {
        if (entry.key == key && entry.id.value_or(fehlerId) == fehlerId) {
            return entry.text;
        }
    }
    // Reached when the key has no row or only rows for other verdicts, for example ungueltigeBIC
    // with IbanLand, which is reported as 602. The cast is needed because a scoped enum does not
    // convert to a number by itself.
    throw std::runtime_error("Unbekannte Kombination aus errorKey '" + std::string(key) + "' und fehlerId '" +
                             std::to_string(static_cast<int>(fehlerId)) + "'");
}

std::string_view NorkFehlerLookup::getFehlerText(std::string_view key, FehlerId fehlerId) const {
    // The one key whose wording differs; the others get the base text.
    if (key == ungueltigeBundessteuernummer) {
        return "Feld '$<fieldName>$': Die angegebene Bundessteuernummer ist ungültig.";
    }
    // The qualified call runs the base version directly. Without the class name it would call this
    // override again, without end.
    return DefaultFehlerLookup::getFehlerText(key, fehlerId);
}

// Takes the base text and drops everything up to the first colon, together with the whitespace
// after it. "Feld '$<fieldName>$': Ungültiger BIC: Der ..." has that colon at index 20 and is
// returned from index 22, so the later colon stays.
std::string_view UtilFehlerLookup::getFehlerText(std::string_view key, FehlerId fehlerId) const {
    const std::string_view text = DefaultFehlerLookup::getFehlerText(key, fehlerId);
    const std::size_t colon = text.find(':');
    // Both conditions are needed. The date messages start with "Das Datum" and have their only
    // colon before the format, so cutting them would leave little more than "MM.JJ"; the text for
    // testIDNummer starts with "Feld" but has no colon. Such texts come back whole, placeholder
    // included, and the empty text for Gueltig stays empty.
    if (!text.starts_with("Feld") || colon == std::string_view::npos) {
        return text;
    }
    // find_first_not_of gives npos if nothing but whitespace follows the colon. Limiting it to the
    // size turns that into an empty result, where substr would otherwise throw std::out_of_range.
    return text.substr(std::min(text.find_first_not_of(" \t\n\v\f\r", colon + 1), text.size()));
}

// Both objects are created on the first call, and C++ makes that initialization thread-safe. They
// last until the program shuts down and hold no state, so the reference may be kept and shared
// between threads. UtilFehlerLookup is not available through this function.
const DefaultFehlerLookup& fehlerLookup(bool quelldatenart) {
    static const DefaultFehlerLookup defaultLookup;
    static const NorkFehlerLookup norkLookup;
    return quelldatenart ? norkLookup : defaultLookup;
}

}  // namespace durvanrules_39_0
