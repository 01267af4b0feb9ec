/*
 * Holds the identifiers that formal checks and verifiers report: text keys in two structs and
 * numeric verdicts in FehlerId. A key together with a verdict selects a message in
 * DefaultFehlerLookup::getFehlerText, which compares keys by content and throws for a failure
 * without a text. DefaultFehlerLookup inherits both structs, so its methods can use the names
 * unqualified, and a name declared in both would be ambiguous there. The views point to string
 * literals and stay valid for the whole run.
 */
#pragma once

#include <string_view>

namespace durvanrules_39_0 {

/// The keys of the formal check. A key is the id of the finding; `formalePruefung` is the rule name of them all.
struct IFormaleFehlerConstants {
    // None of the keys in this struct has a row in the table behind getFehlerText, so passing one
    // with a failure verdict throws. getFormalerFehlerText takes a FormalText number instead of a
    // key.
    static constexpr std::string_view formalePruefung = "formalePruefung";
    static constexpr std::string_view pflichtFeldPruefung = "pflichtFeldPruefung";
    static constexpr std::string_view pflichtFeldNichtVorhanden = "pflichtFeldNichtVorhanden";
    // The value starts with a capital although the constant does not. Key comparison is
    // case-sensitive, so a literal spelled like the constant would not match.
    static constexpr std::string_view zeichenNichtImZeichensatz = "ZeichenNichtImZeichensatz";
    static constexpr std::string_view wertNurLeerzeichen = "wertNurLeerzeichen";
    static constexpr std::string_view falscheAnzahlIndices = "falscheAnzahlIndices";
    static constexpr std::string_view feldUnbekannt = "feldUnbekannt";
    static constexpr std::string_view feldLeer = "feldLeer";
    static constexpr std::string_view wertZuLang = "wertZuLang";
    static constexpr std::string_view fuehrendesBlank = "fuehrendesBlank";
    static constexpr std::string_view nachfolgendesBlank = "nachfolgendesBlank";
    static constexpr std::string_view zuGrosseLfdNummer = "zuGrosseLfdNummer";
    static constexpr std::string_view zuKleineLfdNummer = "zuKleineLfdNummer";
    static constexpr std::string_view zuGrosseZeile = "zuGrosseZeile";
    static constexpr std::string_view zuKleineZeile = "zuKleineZeile";
    static constexpr std::string_view zuKleineKontextnummer = "zuKleineKontextnummer";
    static constexpr std::string_view zuGrosseKontextnummer = "zuGrosseKontextnummer";
    static constexpr std::string_view zuGrosserUsb = "zuGrosserUsb";
    static constexpr std::string_view zuKleinerUsb = "zuKleinerUsb";
    static constexpr std::string_view keinUsbAngegeben = "keinUsbAngegeben";
    static constexpr std::string_view usbAngegebenBeiMaxUsbNull = "usbAngegebenBeiMaxUsbNull";
    static constexpr std::string_view zahlHatUngueltigeZeichen = "zahlHatUngueltigeZeichen";
    static constexpr std::string_view zahlZuLang = "zahlZuLang";
    static constexpr std::string_view zahlZuKurz = "zahlZuKurz";
    static constexpr std::string_view stelligkeitZuLang = "stelligkeitZuLang";
    static constexpr std::string_view zahlMitVorzeichen = "zahlMitVorzeichen";
    static constexpr std::string_view zahlMitPlus = "zahlMitPlus";
    static constexpr std::string_view zahlIstNull = "zahlIstNull";
    static constexpr std::string_view zahlNullEnthaeltVorzeichen = "zahlNullEnthaeltVorzeichen";
    static constexpr std::string_view zahlHatFuehrendeNullen = "zahlHatFuehrendeNullen";
    static constexpr std::string_view zahlHatDezimalTrenner = "zahlHatDezimalTrenner";
    static constexpr std::string_view zahlOhneDezimalTrenner = "zahlOhneDezimalTrenner";
    static constexpr std::string_view zahlZuvieleVorkommastellen = "zahlZuvieleVorkommastellen";
    static constexpr std::string_view zahlFalscheAnzahlNachkommastellen = "zahlFalscheAnzahlNachkommastellen";
    static constexpr std::string_view zahlZuKlein = "zahlZuKlein";
    static constexpr std::string_view zahlZuGross = "zahlZuGross";
    static constexpr std::string_view stringFalschesMuster = "stringFalschesMuster";
    static constexpr std::string_view stringZuLang = "stringZuLang";
    static constexpr std::string_view stringZuKurz = "stringZuKurz";
    static constexpr std::string_view stringMitNewline = "stringMitNewline";
    static constexpr std::string_view feldJaNeinFalsch = "feldJaNeinFalsch";
    static constexpr std::string_view feldJaFalsch = "feldJaFalsch";
    static constexpr std::string_view datumFormatFalsch = "datumFormatFalsch";
    static constexpr std::string_view datumFalsch = "datumFalsch";
    static constexpr std::string_view datumBereichTrennerFehlt = "datumBereichTrennerFehlt";
    static constexpr std::string_view datumBereichFormatFalsch = "datumBereichFormatFalsch";
    static constexpr std::string_view datumBereichNichtGueltig = "datumBereichNichtGueltig";
    static constexpr std::string_view datumBereichAnfangVor1960 = "datumBereichAnfangVor1960";
    static constexpr std::string_view datumBereichEndeNachVZPlusEins = "datumBereichEndeNachVZPlusEins";
    static constexpr std::string_view datumBereichUmfasstMehrAlsEinJahr = "datumBereichUmfasstMehrAlsEinJahr";
    static constexpr std::string_view datumBereichEndeVorAnfang = "datumBereichEndeVorAnfang";
    static constexpr std::string_view datumBereichDatumFalsch = "datumBereichDatumFalsch";
};

/// The keys of the predefined field types, and those of a missing and of a repeated index field.
struct IFeldtypVordefiniertFehlerIds {
    // The message table has one row for this key that accepts whatever failure is passed, so a new
    // verdict needs no new row here.
    static constexpr std::string_view ungueltigeEmail = "ungueltigeEmail";
    static constexpr std::string_view ungueltigeIDNummer = "ungueltigeIDNummer";
    // Has a text for IdNrTestnummer alone; with another failure, such as IdNrPruefziffer, the
    // lookup throws. ungueltigeIDNummer accepts IdNrTestnummer too but gives the general wording,
    // so the key decides which message appears.
    static constexpr std::string_view testIDNummer = "testIDNummer";
    static constexpr std::string_view ungueltigeSteuernummer = "ungueltigeSteuernummer";
    static constexpr std::string_view ungueltigesEinheitswertAktenzeichen = "ungueltigesEinheitswertAktenzeichen";
    static constexpr std::string_view ungueltigeBundesfinanzamtsnummer = "ungueltigeBundesfinanzamtsnummer";
    static constexpr std::string_view ungueltigesLaenderkuerzel = "ungueltigesLaenderkuerzel";
    // Has texts for the verdicts 901 to 905, while ungueltigeDeutscheUStIDNr has them for 1101 to
    // 1103. The two sets are not interchangeable in the lookup, even where both concern the
    // length.
    static constexpr std::string_view ungueltigeUStIDNr = "ungueltigeUStIDNr";
    static constexpr std::string_view ungueltigeIBAN = "ungueltigeIBAN";
    static constexpr std::string_view ungueltigeBIC = "ungueltigeBIC";
    // This key and ungueltigesDatumTTMMJJ accept the same verdicts; the key alone decides whether
    // the message asks for MM.JJ or TT.MM.JJ.
    static constexpr std::string_view ungueltigesDatumMMJJ = "ungueltigesDatumMMJJ";
    static constexpr std::string_view ungueltigesDatumTTMMJJ = "ungueltigesDatumTTMMJJ";
    static constexpr std::string_view ungueltigeBundessteuernummer = "ungueltigeBundessteuernummer";
    static constexpr std::string_view ungueltigeDeutscheUStIDNr = "ungueltigeDeutscheUStIDNr";
    static constexpr std::string_view ungueltigeVerfahrenskennung = "ungueltigeVerfahrenskennung";
    static constexpr std::string_view ungueltigeRegistrierungsnummer = "ungueltigeRegistrierungsnummer";
    static constexpr std::string_view ungueltigerFAMKASchluessel = "ungueltigerFAMKASchluessel";
    // Pairs with 1501 and 1502, whereas ungueltigerFAMKASchluessel pairs with 1401 and 1402. The
    // messages differ: that one describes the prefix FK and nine digits, this one nine digits
    // alone.
    static constexpr std::string_view ungueltigerFAMKASchluesselNurNumerischerTeil =
        "ungueltigerFAMKASchluesselNurNumerischerTeil";
    // This key and uniqueIndex have no row in the message table, so getFehlerText throws for them
    // on a failure verdict.
    static constexpr std::string_view mandatoryField = "mandatoryField";
    static constexpr std::string_view uniqueIndex = "uniqueIndex";
};

/// A verifier's verdict. The hundreds name the type, the units the failure.
enum class FehlerId {
    // The one verdict without a message: the default lookup returns an empty text for it before it
    // looks at the key.
    Gueltig = 0,
    // The type is the number without its last two digits: 1303 is type 13, failure 3. The lookup
    // puts the number into its exception text. Where the rows of a key name their verdicts, as for
    // the BIC, a new failure needs its own row, or the lookup throws.
    BicAufbau = 101,
    BicLand = 102,
    FinanzamtsnummerAufbau = 201,
    FinanzamtsnummerUnbekannt = 202,
    Bundessteuernummer = 301,
    Datum = 401,
    EMail = 501,
    IbanAufbau = 601,
    IbanLand = 602,
    IbanAufbauDesLandes = 603,
    IbanPruefziffer = 604,
    IdNrZeichen = 701,
    IdNrWiederholung = 702,
    IdNrLaenge = 703,
    IdNrPruefziffer = 704,
    IdNrTestnummer = 705,
    Laenderkuerzel = 801,
    UStIdNrAufbau = 901,
    UStIdNrLaengeDeutschland = 902,
    UStIdNrZuKurz = 903,
    UStIdNrZuLang = 904,
    UStIdNrUngueltig = 905,
    // The five tax number verdicts share one message, since the row of ungueltigeSteuernummer
    // leaves the verdict open; only the number tells them apart.
    SteuernummerAufbau = 1001,
    SteuernummerFinanzamt = 1002,
    SteuernummerBezirk = 1003,
    SteuernummerAusgeschlossen = 1004,
    SteuernummerPruefziffer = 1005,
    DeutscheUStIdNrLaenge = 1101,
    DeutscheUStIdNrAufbau = 1102,
    DeutscheUStIdNrUngueltig = 1103,
    VerfahrenskennungLaenge = 1201,
    VerfahrenskennungAufbau = 1202,
    VerfahrenskennungPruefziffer = 1203,
    RegistrierungsnummerLaenge = 1301,
    RegistrierungsnummerAufbau = 1302,
    RegistrierungsnummerLand = 1303,
    RegistrierungsnummerPruefziffer = 1304,
    FamkaAufbau = 1401,
    FamkaPruefziffer = 1402,
    FamkaNumerischAufbau = 1501,
    FamkaNumerischPruefziffer = 1502,
    EWAzAufbau = 1601,
    EWAzFinanzamt = 1602,
    EWAzPruefziffer = 1603,
};

}  // namespace durvanrules_39_0
