/*
 * Maps the ids of the formal check to German message patterns. DefaultFehlerLookup has a case for
 * each FormalText value; NorkFehlerLookup rewords some of them to speak of what a field contains
 * instead of what is entered, and leaves the rest to the default. Names in angle brackets are
 * placeholders that come back unreplaced, so the result is a pattern and not yet a finished
 * message. The views refer to string literals, which live as long as the program, so they can be
 * kept without a copy.
 */
#include <stdexcept>
#include <string>

#include "runtime/fieldtypes/error_lookup.h"

namespace durvanrules_39_0 {

// The switch has no default label, so a compiler that warns about unhandled enumerators can point
// out a new FormalText value without a case. At run time such a value reaches the exception after
// the switch. Ids with the same text share a case, while texts that differ by a single word need
// cases of their own.
std::string_view DefaultFehlerLookup::getFormalerFehlerText(FormalText fehlerId) const {
    switch (fehlerId) {
        // An empty view is a regular answer here, so callers can ask for the text of Keiner
        // without catching an exception.
        case FormalText::Keiner:
            return {};
        case FormalText::ZahlNichtGanz:
        case FormalText::ZahlDezimalTrenner:
            return "Das Feld '$<fieldName>$' darf nur einen ganzzahligen Wert enthalten.";
        // With ',' as separator, '00' as zeros, 2 as the number of places and '.' as the invalid
        // separator, the text asks for the format '0,00' with exactly 2 decimal places and rules
        // out blanks and '.'.
        case FormalText::ZahlFestkomma:
            return "Das Feld '$<fieldName>$' muss vom Format '0<decimalSeparator><zeros>' mit genau <numberOfDecimalPlaces> Nachkommastellen sein. Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig.";
        case FormalText::ZahlFestkommaMitVorzeichen:
            return "Das Feld '$<fieldName>$' muss vom Format '0<decimalSeparator><zeros>' oder '-0<decimalSeparator><zeros>' mit genau <numberOfDecimalPlaces> Nachkommastellen sein. Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig.";
        // Here <numberOfDecimalPlaces> is the lower end of a range and <maxNumberOfDecimalPlaces>
        // the upper end, whereas in the two fixed-point texts above the first of them is the exact
        // number. With 2 and 4 the text reads "2 bis 4 Nachkommastellen".
        case FormalText::ZahlNachkommastellenBereich:
            return "Das Feld '$<fieldName>$' muss eine Zahl mit <numberOfDecimalPlaces> bis <maxNumberOfDecimalPlaces> Nachkommastellen sein. Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig.";
        case FormalText::KeineZahl:
            return "Das Feld '$<fieldName>$' muss eine Zahl sein. Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig.";
        case FormalText::StelligkeitZuLang:
            return "Das Feld '$<fieldName>$' darf nur maximal <maxLength> Stellen umfassen.";
        case FormalText::ZahlVorzeichen:
            return "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Werte müssen ohne Vorzeichen eingetragen werden.";
        // A plus sign and a negative zero share one text because it covers both: '+5' is a
        // positive value with a sign, and '-0' is the value 0 with a sign.
        case FormalText::ZahlPlus:
        case FormalText::ZahlNegativeNull:
            return "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Wert 0 sowie positive Werte müssen ohne Vorzeichen eingetragen werden.";
        // The limit covers only the digits before the decimal separator: with a limit of 3,
        // '123,45' fits this wording and '1234,5' does not.
        case FormalText::ZahlVorkommastellen:
        case FormalText::MitCentVorkommastellen:
            return "Das Feld '$<fieldName>$' darf maximal <numberOfDigitsBeforeDecimalPoint> Vorkommastellen enthalten.";
        // The minus sign is named next to the digits and not counted among them, so with a limit
        // of 3 the wording allows '-123'.
        case FormalText::ZahlVorkommastellenMitVorzeichen:
        case FormalText::MitCentVorkommastellenMitVorzeichen:
            return "Das Feld '$<fieldName>$' darf maximal <numberOfDigitsBeforeDecimalPoint> Vorkommastellen und ein negatives Vorzeichen enthalten.";
        // Uses the same placeholder as the texts for digits before the separator but speaks of
        // plain digits, as whole numbers have no decimal places to tell apart.
        case FormalText::ZahlStellen:
        case FormalText::OhneCentStellen:
            return "Das Feld '$<fieldName>$' darf maximal <numberOfDigitsBeforeDecimalPoint> Stellen enthalten.";
        case FormalText::ZahlStellenMitVorzeichen:
        case FormalText::OhneCentStellenMitVorzeichen:
            return "Das Feld '$<fieldName>$' darf maximal <numberOfDigitsBeforeDecimalPoint> Stellen und ein negatives Vorzeichen enthalten.";
        case FormalText::NichtPositiv:
            return "Der im Feld '$<fieldName>$' eingegebene Wert muss größer als 0 sein.";
        case FormalText::IstNull:
            return "Der im Feld '$<fieldName>$' eingegebene Wert muss ungleich 0 sein.";
        case FormalText::ZahlFuehrendeNullen:
        case FormalText::OhneCentFuehrendeNullen:
        case FormalText::MitCentFuehrendeNullen:
            return "Im Feld '$<fieldName>$' sind führende Nullen nicht zulässig.";
        // Numbers and texts share the wording because the length is counted in characters for
        // both; <minLength> itself is still allowed.
        case FormalText::ZahlZuKurz:
        case FormalText::OhneCentZuKurz:
        case FormalText::MitCentZuKurz:
        case FormalText::StringZuKurz:
            return "Das Feld '$<fieldName>$' muss mindestens <minLength> Zeichen enthalten.";
        case FormalText::ZahlZuLang:
        case FormalText::OhneCentZuLang:
        case FormalText::MitCentZuLang:
        case FormalText::StringZuLang:
            return "Das Feld '$<fieldName>$' darf maximal <maxLength> Zeichen enthalten.";
        // The bound is inclusive: with a <minValue> of 10 the wording accepts 10 and rejects 9.
        // NichtPositiv, in contrast, excludes its bound 0.
        case FormalText::ZahlZuKlein:
        case FormalText::OhneCentZuKlein:
        case FormalText::MitCentZuKlein:
            return "Der im Feld '$<fieldName>$' eingegebene Wert muss größer oder gleich <minValue> sein.";
        // Also inclusive, so a value equal to <maxValue> is still allowed.
        case FormalText::ZahlZuGross:
        case FormalText::OhneCentZuGross:
        case FormalText::MitCentZuGross:
            return "Der im Feld '$<fieldName>$' eingegebene Wert muss kleiner oder gleich <maxValue> sein.";
        // Whole amounts are plain digit sequences, so '1000' fits and '1.000' does not. The text
        // therefore needs no placeholder for a separator, only the one for the field name.
        case FormalText::OhneCentFormat:
            return "Feld '$<fieldName>$': Volle Geldbeträge müssen als Ziffernfolge ohne Punkt, Leerzeichen oder Komma eingetragen werden. Negative Geldbeträge sind nicht zulässig.";
        case FormalText::OhneCentFormatMitVorzeichen:
            return "Feld '$<fieldName>$': Volle Geldbeträge müssen als Ziffernfolge ohne Punkt, Leerzeichen oder Komma eingetragen werden. Negativen Geldbeträgen ist ein negatives Vorzeichen voranzustellen.";
        case FormalText::OhneCentVorzeichen:
        case FormalText::MitCentVorzeichen:
            return "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Geldbeträge müssen ohne Vorzeichen eingetragen werden.";
        // This text and the one for OhneCentNegativeNull differ only in their last verb,
        // "eingetragen" against "eingegeben", so the two cases cannot be joined without changing a
        // message. The same holds for MitCentPlus and MitCentNegativeNull.
        case FormalText::OhneCentPlus:
            return "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0 sowie positive Beträge müssen ohne Vorzeichen eingetragen werden.";
        case FormalText::OhneCentNegativeNull:
            return "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0 sowie positive Beträge müssen ohne Vorzeichen eingegeben werden.";
        // Amounts with cents have exactly 2 decimal places, so '00' and the number 2 stand in the
        // text itself. Only the two separators are filled in, unlike in ZahlFestkomma, where the
        // zeros vary too.
        case FormalText::MitCentFormat:
            return "Feld '$<fieldName>$': Geldbeträge müssen vom Format '0<decimalSeparator>00' mit genau 2 Nachkommastellen sein. Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig.";
        case FormalText::MitCentFormatMitVorzeichen:
            return "Feld '$<fieldName>$': Geldbeträge müssen vom Format '0<decimalSeparator>00' oder '-0<decimalSeparator>00' mit genau 2 Nachkommastellen sein. Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig.";
        case FormalText::MitCentPlus:
            return "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0<decimalSeparator>00 sowie positive Beträge müssen ohne Vorzeichen eingetragen werden.";
        case FormalText::MitCentNegativeNull:
            return "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0<decimalSeparator>00 sowie positive Beträge müssen ohne Vorzeichen eingegeben werden.";
        case FormalText::StringMitNewline:
            return "Das Feld '$<fieldName>$' darf keine Zeilenumbrüche enthalten.";
        // The accepted characters are placeholders, so the text does not settle how yes and no are
        // written; only their meaning is fixed.
        case FormalText::JaNeinFalsch:
            return "'$<fieldName>$': Unzulässiges Zeichen: Es darf nur '<trueValue>' (für Ja) oder '<falseValue>' (für Nein) eingetragen werden.";
        case FormalText::JaFalsch:
            return "'$<fieldName>$': Unzulässiges Zeichen: Es darf nur '<trueValue>' (für Ja) eingetragen werden.";
        case FormalText::DatumFormatFalsch:
            return "Das Datum im Feld '$<fieldName>$' ist nicht gültig. (Erforderliches Format: <dateFormat>).";
        case FormalText::DatumVor1900:
            return "Das Datum im Feld '$<fieldName>$' darf nicht vor dem Jahr 1900 liegen. (Erforderliches Format: <dateFormat>).";
        // The month texts tell '00' and '0' apart by their spelling. '00' counts as a deliberate
        // "no month", which is refused here because a month is required, while Monat0Verboten
        // reports the single digit.
        case FormalText::Monat00Verboten:
            return "'$<fieldName>$': Es wurde '00' für den Monat spezifiziert, obwohl eine Monatsangabe erfolgen muss.";
        case FormalText::Monat0Verboten:
            return "'$<fieldName>$': Es wurde '0' für den Monat spezifiziert, obwohl eine Monatsangabe erfolgen muss.";
        case FormalText::Jahr0000Verboten:
            return "'$<fieldName>$': Es wurde '0000' für das Jahr spezifiziert, obwohl eine Jahresangabe erfolgen muss.";
        // An unknown month requires an unknown day: day '00' with month '00' satisfies the rule,
        // day '15' with month '00' breaks it.
        case FormalText::Monat00OhneTag00:
            return "'$<fieldName>$': Es wurde '00' für den Monat spezifiziert, daher muss '00' für den Tag spezifiziert werden.";
        case FormalText::Monat0Unzulaessig:
            return "'$<fieldName>$': Es wurde '0' für den Monat spezifiziert. Dies ist nicht zulässig.";
        // Carries the same rule one step further: year '0000' is accepted only if day and month
        // are both '00'.
        case FormalText::Jahr0000OhneTagUndMonat00:
            return "'$<fieldName>$': Es wurde '0000' für das Jahr spezifiziert, daher muss '00' für den Tag und '00' für den Monat spezifiziert werden.";
        // Here either an exact month or '00' would have been right; Monat0Statt00 is for the case
        // in which only '00' is.
        case FormalText::Monat0StattAngabeOder00:
            return "'$<fieldName>$': Es wurde '0' für den Monat spezifiziert, obwohl eine genaue Monatsangabe oder die Angabe '00' erfolgen muss.";
        case FormalText::Tag0StattAngabeOder00:
            return "'$<fieldName>$': Es wurde '0' für den Tag spezifiziert, obwohl eine genaue Tagesangabe oder die Angabe '00' erfolgen muss.";
        case FormalText::Tag0Statt00:
            return "'$<fieldName>$': Es wurde '0' für den Tag spezifiziert, obwohl die Angabe '00' erfolgen muss.";
        case FormalText::Monat0Statt00:
            return "'$<fieldName>$': Es wurde '0' für den Monat spezifiziert, obwohl die Angabe '00' erfolgen muss.";
        // The three texts for date ranges show <timeIntervalFormat>, while those for single dates
        // show <dateFormat>, so the two kinds need different values filled in.
        case FormalText::DatumBereichFormatFalsch:
            return "Der Datumsbereich im Feld '$<fieldName>$' ist nicht gültig. (Erforderliches Format: <timeIntervalFormat>).";
        case FormalText::DatumBereichEndeVorAnfang:
            return "Der Datumsbereich im Feld '$<fieldName>$' beschreibt kein gültiges Datumsintervall, da das Ende des Datumsbereiches vor dem Anfang des Datumsbereiches liegt. (Erforderliches Format: <timeIntervalFormat>).";
        case FormalText::DatumBereichVor1900:
            return "Datumsangaben für das Feld '$<fieldName>$' dürfen nicht vor dem Jahr 1900 liegen. (Erforderliches Format: <timeIntervalFormat>).";
        case FormalText::ZuKleineLfdNummer:
            return "Das Feld '$<fieldName>$' befindet sich auf einem Vordruck mit ungültiger Nummer.";
        case FormalText::ZuGrosseLfdNummer:
            return "Laufende Nummer für das Feld '$<fieldName>$' ist größer als die maximal erlaubte laufende Nummer.";
        case FormalText::ZuKleineZeile:
            return "Das Feld '$<fieldName>$' hat eine ungültige Zeilennummer.";
        case FormalText::ZuGrosseZeile:
            return "Zeilenangabe für das Feld '$<fieldName>$' ist größer als die maximal erlaubte Zeilenangabe.";
        case FormalText::ZuKleinerUsb:
            return "Das Feld '$<fieldName>$' hat einen ungültigen USB.";
        case FormalText::ZuGrosserUsb:
            return "Der angegebene USB für das Feld '$<fieldName>$' ist größer als der maximal erlaubte USB.";
        case FormalText::KeinUsbAngegeben:
            return "Für das Feld '$<fieldName>$' wurde kein oder ein ungültiger USB angegeben.";
        case FormalText::UsbAngegebenBeiMaxUsbNull:
            return "Für das Feld '$<fieldName>$' wurde ein USB angegeben, obwohl es auf einem Vordruck ohne USB liegt.";
        case FormalText::FeldLeer:
            return "Der Wert des Feldes '$<fieldName>$' darf kein Leerstring sein.";
        case FormalText::WertZuLang:
            return "Der Wert des Feldes '$<fieldName>$' überschreitet die maximal erlaubte Anzahl an Zeichen.";
        case FormalText::FuehrendesBlank:
            return "Der Wert des Feldes '$<fieldName>$' darf nicht mit einem Leerzeichen beginnen.";
        case FormalText::NachfolgendesBlank:
            return "Der Wert des Feldes '$<fieldName>$' darf nicht mit einem Leerzeichen enden.";
        case FormalText::FeldUnbekannt:
            return "Das Feld '$<fieldName>$' wird im angegebenen Veranlagungszeitraum bzw. bei der angegebenen Veranlagungsart nicht unterstützt.";
        case FormalText::ZeichenNichtImZeichensatz:
            return "Das Feld '$<fieldName>$' enthält ein oder mehrere ungültige Zeichen.";
        // Names the field by <fieldPathName> and without the dollar signs that surround
        // <fieldName> in most texts; the two context texts below likewise use <groupName> without
        // them.
        case FormalText::FalscheAnzahlIndices:
            return "Für das Feld '<fieldPathName>' wurden <numberOfIndicesSpecified> Indices spezifiziert, aber <numberOfIndicesExpected> Indices erwartet.";
        // Instance numbers start at 1, so 0 already falls under this text. The next case covers
        // the other end, where the number exceeds <maxGroupIndex>.
        case FormalText::ZuKleineKontextnummer:
            return "Die Instanznummer für Kontext '<groupName>' wurde mit <groupIndexSpecified> spezifiziert, es sind aber nur Zahlen größer 0 erlaubt.";
        case FormalText::ZuGrosseKontextnummer:
            return "Die Instanznummer für Kontext '<groupName>' wurde mit <groupIndexSpecified> spezifiziert, es sind aber maximal <maxGroupIndex> erlaubt.";
        case FormalText::PflichtfeldFehlt:
            return "'$<fieldName>$': Das Feld muss angegeben werden.";
        case FormalText::WerteNichtEindeutig:
            return "'$<fieldName>$': Die Werte des Feldes müssen eindeutig sein.";
        case FormalText::UngueltigerWert:
            return "Das Feld '$Feld$' enthält einen ungültigen Wert.";
    }
    // Reached only by a value without a case, for example a number cast to FormalText: 99 gives
    // "Unbekannte fehlerId '99'".
    throw std::runtime_error("Unbekannte fehlerId '" + std::to_string(static_cast<int>(fehlerId)) + "'");
}

// Lists only the ids whose wording differs from the default. An id added to FormalText works here
// without a change as long as the base class knows it.
std::string_view NorkFehlerLookup::getFormalerFehlerText(FormalText fehlerId) const {
    switch (fehlerId) {
        case FormalText::ZahlVorzeichen:
            return "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Werte dürfen keine Vorzeichen enthalten.";
        case FormalText::ZahlPlus:
        case FormalText::ZahlNegativeNull:
            return "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Wert 0 sowie positive Werte dürfen kein Vorzeichen enthalten.";
        case FormalText::NichtPositiv:
            return "Der im Feld '$<fieldName>$' enthaltene Wert muss größer als 0 sein.";
        case FormalText::IstNull:
            return "Der im Feld '$<fieldName>$' enthaltene Wert muss ungleich 0 sein.";
        case FormalText::ZahlZuKlein:
        case FormalText::OhneCentZuKlein:
        case FormalText::MitCentZuKlein:
            return "Der im Feld '$<fieldName>$' enthaltene Wert muss größer oder gleich <minValue> sein.";
        case FormalText::ZahlZuGross:
        case FormalText::OhneCentZuGross:
        case FormalText::MitCentZuGross:
            return "Der im Feld '$<fieldName>$' enthaltene Wert muss kleiner oder gleich <maxValue> sein.";
        // Signed and unsigned amounts share one text here because it speaks only of dots, blanks
        // and commas. The default wording needs two, since it also says whether negative amounts
        // are allowed.
        case FormalText::OhneCentFormat:
        case FormalText::OhneCentFormatMitVorzeichen:
            return "Feld '$<fieldName>$': Volle Geldbeträge dürfen keinen Punkt, Leerzeichen oder Komma enthalten.";
        case FormalText::OhneCentVorzeichen:
        case FormalText::MitCentVorzeichen:
            return "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Geldbeträge dürfen kein Vorzeichen enthalten.";
        // The default keeps these two ids apart because their verbs differ; here the wording is
        // identical, so one case serves both.
        case FormalText::OhneCentPlus:
        case FormalText::OhneCentNegativeNull:
            return "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0 sowie positive Beträge dürfen kein Vorzeichen enthalten.";
        case FormalText::MitCentPlus:
        case FormalText::MitCentNegativeNull:
            return "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0<decimalSeparator>00 sowie positive Beträge dürfen kein Vorzeichen enthalten.";
        case FormalText::JaNeinFalsch:
            return "Der im Feld '$<fieldName>$' enthaltene Wert darf nur '<trueValue>' (für Ja) oder '<falseValue>' (für Nein) sein.";
        case FormalText::JaFalsch:
            return "Der im Feld '$<fieldName>$' enthaltene Wert darf nur '<trueValue>' (für Ja) sein.";
        // The qualified name calls the base version directly. A plain call would be dispatched to
        // this override again and never end. MitCentFormat, for instance, has no case here and
        // gets the default text, and an unknown id throws from there.
        default:
            return DefaultFehlerLookup::getFormalerFehlerText(fehlerId);
    }
}

}  // namespace durvanrules_39_0
