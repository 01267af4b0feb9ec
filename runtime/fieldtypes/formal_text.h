/*
 * Numbers the message texts of the formal check, with separate ids for numbers, amounts, texts,
 * dates and the position of a field. The ids are finer than the texts: several of them lead to the
 * same wording in the lookup, so a check can report exactly what it found while the lookup decides
 * what the user reads. A new value also needs a case in DefaultFehlerLookup, or asking for its
 * text throws.
 */
#pragma once

namespace durvanrules_39_0 {

/// Names the message texts of the formal check. "MitVorzeichen" is the wording for a field that may be negative.
enum class FormalText {
    // Stands for no error: the lookup answers an empty text for it and does not throw.
    Keiner = 0,

    // Numbers
    ZahlNichtGanz = 1,
    ZahlFestkomma = 2,
    ZahlFestkommaMitVorzeichen = 3,
    ZahlNachkommastellenBereich = 4,
    KeineZahl = 5,
    // Speaks of digits, whereas ZahlZuLang speaks of characters.
    StelligkeitZuLang = 6,
    ZahlVorzeichen = 7,
    ZahlPlus = 8,
    ZahlDezimalTrenner = 9,
    ZahlNegativeNull = 10,
    ZahlVorkommastellen = 11,
    ZahlVorkommastellenMitVorzeichen = 12,
    ZahlStellen = 13,
    ZahlStellenMitVorzeichen = 14,
    NichtPositiv = 15,
    // Asks for a value other than 0, so -5 satisfies it, though -5 breaks NichtPositiv.
    IstNull = 16,
    ZahlFuehrendeNullen = 17,
    ZahlZuKurz = 18,
    ZahlZuLang = 19,
    ZahlZuKlein = 20,
    ZahlZuGross = 21,

    // Amounts without cents
    OhneCentFormat = 22,
    OhneCentFormatMitVorzeichen = 23,
    OhneCentVorzeichen = 24,
    OhneCentPlus = 25,
    OhneCentNegativeNull = 26,
    OhneCentStellen = 27,
    OhneCentStellenMitVorzeichen = 28,
    OhneCentFuehrendeNullen = 29,
    OhneCentZuKurz = 30,
    OhneCentZuLang = 31,
    OhneCentZuKlein = 32,
    OhneCentZuGross = 33,

    // Amounts with cents
    MitCentFormat = 34,
    MitCentFormatMitVorzeichen = 35,
    MitCentVorzeichen = 36,
    MitCentPlus = 37,
    MitCentNegativeNull = 38,
    MitCentVorkommastellen = 39,
    MitCentVorkommastellenMitVorzeichen = 40,
    MitCentFuehrendeNullen = 41,
    MitCentZuKurz = 42,
    MitCentZuLang = 43,
    MitCentZuKlein = 44,
    MitCentZuGross = 45,

    // Texts, yes and no
    StringZuKurz = 46,
    StringZuLang = 47,
    StringMitNewline = 48,
    JaNeinFalsch = 49,
    JaFalsch = 50,

    // Dates and date ranges
    DatumFormatFalsch = 51,
    DatumVor1900 = 52,
    Monat00Verboten = 53,
    Monat0Verboten = 54,
    Jahr0000Verboten = 55,
    Monat00OhneTag00 = 56,
    Monat0Unzulaessig = 57,
    Jahr0000OhneTagUndMonat00 = 58,
    Monat0StattAngabeOder00 = 59,
    Tag0StattAngabeOder00 = 60,
    // Differs from Tag0StattAngabeOder00 in what is allowed instead: here only '00', there an
    // exact day as well.
    Tag0Statt00 = 61,
    Monat0Statt00 = 62,
    DatumBereichFormatFalsch = 63,
    DatumBereichEndeVorAnfang = 64,
    DatumBereichVor1900 = 65,

    // Position and value of any field
    ZuKleineLfdNummer = 66,
    ZuGrosseLfdNummer = 67,
    ZuKleineZeile = 68,
    ZuGrosseZeile = 69,
    ZuKleinerUsb = 70,
    ZuGrosserUsb = 71,
    KeinUsbAngegeben = 72,
    // The counterpart of KeinUsbAngegeben: a USB was given although the form has none.
    UsbAngegebenBeiMaxUsbNull = 73,
    FeldLeer = 74,
    WertZuLang = 75,
    FuehrendesBlank = 76,
    NachfolgendesBlank = 77,
    FeldUnbekannt = 78,
    ZeichenNichtImZeichensatz = 79,
    FalscheAnzahlIndices = 80,
    ZuKleineKontextnummer = 81,
    ZuGrosseKontextnummer = 82,
    PflichtfeldFehlt = 83,
    WerteNichtEindeutig = 84,
    UngueltigerWert = 85,
};

}  // namespace durvanrules_39_0
