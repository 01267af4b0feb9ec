/*
 * Builds the formats that the field rows refer to by name. Each one pairs a short mark with a
 * description of the allowed value: number, text, predefined type, date, yes/no or enumeration.
 * Small constexpr helpers assemble the ones that recur, and the others are written out with their
 * own pattern and error text. constinit forces all of them to be finished at compile time, so
 * tables in other translation units can use them during their own initialization without depending
 * on its order. A const at namespace scope is visible outside only if it was declared extern
 * before, so a new format also needs its declaration in the header.
 */
#include "rules/frame/tables/formats.h"

#include "runtime/core/formats/field_format.h"
#include "runtime/fieldtypes/type_names.h"

namespace kalvo_77_2017::tables {
namespace {

using namespace durvanrules_39_0;

// The displayed width adds three characters to the digits before the decimal separator: the
// separator itself and two decimals. euros(12) is thus at most 15 wide, and the minimum of 4 fits
// an amount such as 0,00. minLaenge and maxLaenge keep their defaults.
constexpr ZahlFormat euros(int digits) {
    return {.vorkommastellen = digits,
            .nachkommastellen = 2,
            .maxNachkommastellen = 2,
            .angezeigteMinLaenge = 4,
            .angezeigteMaxLaenge = digits + 3,
            .geldbetrag = true};
}

// The parameter is a copy, so the caller's format stays as it was. The sign takes one more
// character, which widens euros(12) from 15 to 16.
constexpr ZahlFormat withSign(ZahlFormat format) {
    format.vorzeichen = true;
    ++format.angezeigteMaxLaenge;
    return format;
}

constexpr ZahlFormat withoutZero(ZahlFormat format) {
    format.nullErlaubt = false;
    return format;
}

// Copies the displayed lengths into the checked ones, so it has to be the outermost call: a
// withSign around it would widen only the display. The limit is a text with a point before the
// decimals.
constexpr ZahlFormat atMost(std::string_view limit, ZahlFormat format) {
    format.maxWert = limit;
    format.minLaenge = format.angezeigteMinLaenge;
    format.maxLaenge = format.angezeigteMaxLaenge;
    return format;
}

// Only the upper length is checked here; minLaenge keeps its default, and the 1 concerns the
// display.
constexpr FieldFormat freeText(int maxLength) {
    return {"C", StringFormat{.maxLaenge = maxLength, .angezeigteMinLaenge = 1, .angezeigteMaxLaenge = maxLength}};
}

// Minimum and maximum are the same, so the value must have exactly this length. What else is
// checked depends on the type name.
constexpr FieldFormat predefined(std::string_view mark, std::string_view type, int length) {
    return {mark, VordefiniertFormat{.minLaenge = length, .maxLaenge = length, .typ = type}};
}

// The values of an enumeration stand in the order of their display texts.

constexpr EnumerationsWert procedures[] = {{"01"}};

// Sorted by text, not by key, which is why the keys jump from 31 to 25 and 26. Umlauts count as
// their base letter: "Öffentliche" follows "Offene" and comes before "Person". Insert a new legal
// form by its text.
constexpr EnumerationsWert legalForms[] = {
    {"31", "Aktiengesellschaft"},
    {"25", "Aktiengesellschaft und Co. KG"},
    {"26", "Aktiengesellschaft und Co. OHG"},
    {"49", "Andere Erwerbs- oder Wirtschaftsgenossenschaft"},
    {"14", "Angehörige(r) der freien Berufe"},
    {"20", "Atypische stille Gesellschaft"},
    {"91", "Ausländische Körperschaft"},
    {"92", "Ausländische Personengesellschaft"},
    {"36", "Europäische Aktiengesellschaft"},
    {"28", "Europäische wirtschaftliche Interessenvereinigung"},
    {"81", "Gebietskörperschaft"},
    {"27", "Gesellschaft des bürgerlichen Rechts"},
    {"35", "Gesellschaft mit beschränkter Haftung"},
    {"23", "GmbH und Co. KG"},
    {"24", "GmbH und Co. OHG"},
    {"11", "Hausgewerbetreibende oder gleichgestellte Person nach dem Heimarbeitergesetz"},
    {"22", "Kommanditgesellschaft"},
    {"32", "Kommanditgesellschaft auf Aktien"},
    {"41", "Kreditgenossenschaft, die Kredite ausschließlich an ihre Mitglieder gewährt"},
    {"13", "Land- oder Forstwirt"},
    {"43", "Landwirtschaftliche Nutzungs- oder Verwaltungsgenossenschaft"},
    {"61", "Nichtrechtsfähiger Verein, Anstalt, Stiftung oder anderes Zweckvermögen"},
    {"21", "Offene Handelsgesellschaft"},
    {"72", "Öffentliche oder unter Staatsaufsicht stehende Sparkasse"},
    {"82", "Öffentlich-rechtliche Religionsgesellschaft"},
    {"74", "Öffentlich-rechtlicher Versorgungs-, Verkehrs- oder Hafenbetrieb"},
    {"16", "Person mit Beteiligungen an gewerblichen Personengesellschaften"},
    {"44", "Realgemeinde"},
    {"45", "SCE Europäische Genossenschaft"},
    {"90", "Sonstige ausländische Rechtsformen"},
    {"59", "Sonstige juristische Person des privaten Rechts"},
    {"83", "Sonstige juristische Personen des öffentlichen Rechts"},
    {"39", "Sonstige Kapitalgesellschaft"},
    {"73", "Sonstige Kreditanstalt des öffentlichen Rechts"},
    {"19", "Sonstige natürliche Person"},
    {"29", "Sonstige Personengesellschaft (zum Beispiel Grundstücksgemeinschaft oder Ähnliche)"},
    {"79", "Sonstiger Betrieb gewerblicher Art von juristische Personen des öffentlichen Rechts"},
    {"12",
     "Sonstige(r) Einzelgewerbetreibende(r) (außer Hausgewerbetreibende oder gleichgestellte "
     "Person nach dem Heimarbeitergesetz)"},
    {"15", "Sonstige selbstständig tätige Person"},
    {"71", "Staatsbank"},
    {"37", "Unternehmergesellschaft (haftungsbeschränkt)"},
    {"51", "Versicherungsverein auf Gegenseitigkeit"},
    {"42",
     "Zentralkasse, die Kredite ausschließlich an ihre Mitglieder gewährt und sich auf "
     "genossenschaftliche Aufgaben beschränkt"},
};

// The alphabetical order puts key 2 before key 1, so a position in this list must not be taken for
// the key.
constexpr EnumerationsWert kindsOfIncome[] = {
    {"2", "Gewerbebetrieb"},
    {"1", "Land- und Forstwirtschaft"},
    {"3", "Selbständige Arbeit"},
};

constexpr EnumerationsWert owners[] = {
    {"3", "Beide Ehegatten/Lebenspartner(innen)"},
    {"2", "Ehefrau/Person B (Ehegatte B/Lebenspartner[in] B)"},
    {"1",
     "Steuerpflichtige Person/Ehemann/Person A (Ehegatte A/Lebenspartner[in] "
     "A)/Gesellschaft/Körperschaft"},
};

// Shared by kindsOfIncome and owners, which both use exactly the keys 1 to 3. The text names these
// keys, so a fourth entry in either list needs a message of its own.
constexpr std::string_view chooseOneOfThree =
    "Bitte wählen Sie im Feld '$Feld$' einen zulässigen Wert aus. Es sind die Werte \"1\", \"2\" und \"3\" erlaubt.";

}  // namespace

constinit const FieldFormat amount{"%", euros(12)};
constinit const FieldFormat signedAmount{"P", withSign(euros(12))};
constinit const FieldFormat nonZeroAmount{"R", withoutZero(euros(12))};
// The order of the two helpers does not matter, because one changes the sign and the width and the
// other only nullErlaubt.
constinit const FieldFormat signedNonZeroAmount{"S", withSign(withoutZero(euros(12)))};
// Six digits would admit up to 999999.99, so the limit has to be checked by value: 250000.00 fits
// the length of nine characters but exceeds it. The mark is the same as that of amount and does
// not reveal the limit.
constinit const FieldFormat cappedAmount{"%", atMost("200000.00", euros(6))};

constinit const FieldFormat text25 = freeText(25);
constinit const FieldFormat text29 = freeText(29);
constinit const FieldFormat text30 = freeText(30);
constinit const FieldFormat text45 = freeText(45);
constinit const FieldFormat text55 = freeText(55);
constinit const FieldFormat text60 = freeText(60);
constinit const FieldFormat text120 = freeText(120);
constinit const FieldFormat text999 = freeText(999);

constinit const FieldFormat orderKeyKind{
    "C",
    StringFormat{.maxLaenge = 1,
                 .angezeigteMinLaenge = 1,
                 .angezeigteMaxLaenge = 1,
                 .muster = "S|O",
                 .fehlertext =
                     "Aktuell werden nur die Werte \"S\" für Steuernummer und \"O\" für Ordnungsbegriff (Beantragung "
                     "neuer Steuernummer, sogenannte Neuaufnahme) im Feld '$Feld$' unterstützt."}};

// Length and pattern together leave "77" as the only value.
constinit const FieldFormat caseKind{
    "O", StringFormat{.minLaenge = 2,
                      .maxLaenge = 2,
                      .angezeigteMinLaenge = 2,
                      .angezeigteMaxLaenge = 2,
                      .muster = "77",
                      .fehlertext = "Bei der EÜR ist die Unterfallart 77 im Feld '$Feld$' anzugeben."}};

// Four digits for the year, then month 01 to 12 and day 01 to 31. 20171301 is refused because no
// alternative for the month matches 13. The raw string saves doubling the backslash.
constinit const FieldFormat creationDate{
    "O", StringFormat{.minLaenge = 8,
                      .maxLaenge = 8,
                      .angezeigteMinLaenge = 8,
                      .angezeigteMaxLaenge = 8,
                      .muster = R"(\d{4}((0[1-9])|(1[0-2]))((3[0-1])|(2[0-9])|(1[0-9])|(0[1-9])))",
                      .fehlertext =
                          "Das Erstelldatum ist im Feld '$Feld$' als gültiges 8-stelliges Datum im Format JJJJMMTT "
                          "anzugeben."}};

// maxLaenge is far above the six characters displayed, so the length comes from the pattern: two
// digits for the hour, then twice two for minutes and seconds. 235959 matches, 240000 does not.
constinit const FieldFormat creationTime{
    "O", StringFormat{.maxLaenge = 999,
                      .angezeigteMinLaenge = 6,
                      .angezeigteMaxLaenge = 6,
                      .muster = "(2[0-3]|[0-1][0-9])([0-5][0-9]){2}",
                      .fehlertext =
                          "Die Erstellzeit ist im Feld '$Feld$' als gültige 6-stellige Zeitangabe im Format hhmmss "
                          "anzugeben."}};

// The pattern asks for digits but not for how many; the two length limits supply the four.
constinit const FieldFormat assessmentYear{
    "O",
    StringFormat{.minLaenge = 4,
                 .maxLaenge = 4,
                 .angezeigteMinLaenge = 4,
                 .angezeigteMaxLaenge = 4,
                 .muster = "[0-9]+",
                 .fehlertext = "Der Veranlagungszeitraum ist im Feld '$Feld$' als 4-stellige Jahreszahl im Format JJJJ "
                               "anzugeben."}};

// The other way round from assessmentYear: the pattern fixes the number of digits, and no minimum
// length is set.
constinit const FieldFormat senderPostcode{
    "O",
    StringFormat{.maxLaenge = 5,
                 .angezeigteMinLaenge = 5,
                 .angezeigteMaxLaenge = 5,
                 .muster = "[0-9]{5}",
                 .fehlertext =
                     "Die Angabe der Absenderangabe \"Postleitzahl\"  im Feld '$Feld$' ist 5-stellig numerisch "
                     "vorzunehmen. Bei Auslandspostleitzahlen lassen Sie bitte ggf. die Angabe der Postleitzahl "
                     "in diesem Feld weg und nehmen Sie die Postleitzahl in die Angabe des Absenderortes mit auf."}};

// Accepts one to five digits, so a four-digit code such as 1010 passes here but not in
// senderPostcode.
constinit const FieldFormat postcode{
    "O", StringFormat{.maxLaenge = 5,
                      .angezeigteMinLaenge = 1,
                      .angezeigteMaxLaenge = 5,
                      .muster = R"(\d+)",
                      .fehlertext = "Das Feld '$Feld$' enthält eine ungültige Postleitzahl."}};

constinit const FieldFormat taxNumber = predefined("A", feldtyp::steuernummer, 13);
constinit const FieldFormat taxId = predefined("I", feldtyp::idNr, 11);
// Shares the mark "C" with the free texts; the predefined type and the fixed length of 4 set it
// apart.
constinit const FieldFormat taxOffice = predefined("C", feldtyp::bundesfinanzamtsnummer, 4);

constinit const FieldFormat date{"D", DatumFormat{.muster = "dd.MM.yyyy", .jahrAb1900Pruefen = true}};
// Without a year there is nothing for jahrAb1900Pruefen to check, so it is not set. The final
// point belongs to the pattern, as in 30.06.
constinit const FieldFormat dayAndMonth{"T", DatumFormat{.muster = "dd.MM."}};

constinit const FieldFormat crossed{"X", JaFormat{.wertWahr = "X"}};
// Like crossed, it has a value for true only, so a "no" cannot be entered. yesOrNo has one, and it
// is "2", not "0".
constinit const FieldFormat yes{"J", JaFormat{.wertWahr = "1"}};
constinit const FieldFormat yesOrNo{"Y", JaNeinFormat{.wertWahr = "1", .wertFalsch = "2"}};

constinit const FieldFormat procedure{
    "H", EnumerationFormat{.fehlertext = "Bei der EÜR ist im Feld '$Feld$' nur der Wert \"01\" zulässig.",
                           .werte = procedures}};
// The list is an array whose size follows from its rows, so a new legal form needs no change here.
constinit const FieldFormat legalForm{
    "H",
    EnumerationFormat{
        .fehlertext = "Im Feld '$Feld$' wurde ein ungültiger Wert für die Rechtsform des Unternehmens eingetragen.",
        .werte = legalForms}};
constinit const FieldFormat kindOfIncome{"H",
                                         EnumerationFormat{.fehlertext = chooseOneOfThree, .werte = kindsOfIncome}};
// Same keys and message as kindOfIncome but another meaning: "3" is self-employed work there and
// both spouses or partners here. The two lists must not be swapped.
constinit const FieldFormat owner{"H", EnumerationFormat{.fehlertext = chooseOneOfThree, .werte = owners}};

}  // namespace kalvo_77_2017::tables
