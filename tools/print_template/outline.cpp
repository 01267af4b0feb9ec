/*
 * Holds the headings and result fields of six form parts as plain data. Sections that occur both
 * in the business's own form and in a partner's annex are written once and joined in by append,
 * which shifts their field ids. The supplementary balance is generated from a table of classes
 * instead. The order of the headings matters, because the form writer matches them against the
 * form lines in sequence and throws when one is out of place.
 */
#include "tools/print_template/outline.h"

namespace kalvo::tools {
namespace {

// A partner's annex repeats the fields of the business's own form under ids that are higher by these amounts.
constexpr int seOffset = 300000;
// With it, the asset field 6007011 becomes 6507011 in the partner's register.
constexpr int avseOffset = 500000;

// Adds the part's headings and results behind those already in the form, so the call has to stand
// where the section belongs on paper. Levels and titles are taken over unchanged, and untitled
// headings are copied too because they end a block. The part's own name and title are ignored.
void append(FormOutline& form, const FormOutline& part, int offset) {
    for (const Heading& heading : part.headings) {
        form.headings.push_back({heading.level, heading.field + offset, heading.title});
    }
    for (const int field : part.results) {
        form.results.push_back(field + offset);
    }
}

// What follows the heading of the expenses.
FormOutline expensesAndProfit() {
    // It begins at level 2 and therefore continues the level 1 heading that the caller listed
    // last. The order is that of the form lines, not of the ids: 6005801 stands before 6005301.
    // The untitled entry for 6005301 ends the vehicle block, so that this result line stands
    // outside it.
    return {.headings = {{2, 6001901, "Absetzung für Abnutzung (AfA)"},
                         {2, 6003201, "Raumkosten und sonstige Grundstücksaufwendungen"},
                         {2, 6003901, "Sonstige unbeschränkt abziehbare Ausgaben"},
                         {2, 6004001, "Beschränkt abziehbare Ausgaben und Gewerbesteuer"},
                         {2, 6005801, "Kraftfahrzeugkosten und andere Fahrtkosten"},
                         {2, 6005301},
                         {1, 6005501, "Ermittlung des Gewinns"},
                         {1, 6005901, "Rücklagen und stille Reserven"}},
            .results = {6001201, 6005301, 6006801, 6007202}};
}

FormOutline assetRegister() {
    // Where a group and its first subgroup begin on the same line, both name the same field, and
    // level 1 has to come first: the writer opens them in this order, and the reverse would close
    // the subgroup again. The untitled entries 6007071, 6007371 and 6017399 end the last subgroup
    // of their group ahead of a result line.
    return {
        .headings = {{1, 6007011, "Grundstücke und grundstücksgleiche Rechte"},
                     {2, 6007011, "Grund und Boden"},
                     {2, 6007031, "Gebäude"},
                     {2, 6007051, "Andere (zum Beispiel grundstücksgleiche Rechte)"},
                     {2, 6007071},
                     {1, 6007111, "Häusliches Arbeitszimmer"},
                     {2, 6007111, "Anteil Grund und Boden"},
                     {2, 6007131, "Gebäudeteil"},
                     {1, 6007244,
                      "Immaterielle Wirtschaftsgüter (zum Beispiel erworbene Firmen-, Geschäfts- oder Praxiswerte)"},
                     {1, 6007311, "Bewegliche Wirtschaftsgüter (ohne GWG)"},
                     {2, 6007311, "Kraftfahrzeuge"},
                     {2, 6007331, "Büroausstattung"},
                     {2, 6007351, "Andere"},
                     {2, 6007371},
                     {1, 6007381, "Sammelposten"},
                     {2, 6007381, "Sammelposten 2017"},
                     {2, 6017391, "Sammelposten 2016"},
                     {2, 6017395, "Sammelposten 2015"},
                     {2, 6017400, "Sammelposten 2014"},
                     {2, 6017404, "Sammelposten 2013"},
                     {2, 6017399},
                     {1, 6007411, "Finanzanlagen"},
                     {2, 6007411, "Anteile an Unternehmen, etc."},
                     {2, 6007431, "Andere"},
                     {1, 6007511, "Umlaufvermögen"}},
        .results = {6007071, 6007371, 6007372, 6017399}};
}

FormOutline euer() {
    FormOutline form{.name = "EUER",
                     .title = "Anlage EÜR – Einnahmenüberschussrechnung",
                     .headings = {{1, 6000016, "Allgemeine Angaben zum Betrieb"},
                                  {1, 6000101, "Betriebseinnahmen"},
                                  {1, 6001401, "Betriebsausgaben"}}};
    // Must come between the expenses heading, under which its level 2 entries fall, and the level
    // 1 heading for withdrawals.
    append(form, expensesAndProfit(), 0);
    form.headings.push_back({1, 6006601, "Entnahmen und Einlagen"});
    return form;
}

FormOutline aveuer() {
    FormOutline form{.name = "AVEUER",
                     .title = "Anlage AVEÜR – Anlageverzeichnis/Ausweis des Umlaufvermögens zur Anlage EÜR"};
    append(form, assetRegister(), 0);
    return form;
}

FormOutline sze() {
    return {.name = "SZE",
            .title = "Anlage SZE – Ermittlung der nicht abziehbaren Schuldzinsen",
            .headings = {{1, 6012403, "I. Ermittlung des maßgeblichen Gewinns für Zwecke des § 4 Absatz 4a EStG"},
                         {1, 6012501, "II. Ermittlung der Über- / Unterentnahmen des laufenden Wirtschaftsjahres"},
                         {1, 6012901, "III. Ermittlung des Hinzurechnungsbetrages (§ 4 Absatz 4a Satz 3 und 4 EStG)"},
                         {1, 6012202, "IV. Höchstbetragsberechnung"},
                         {1, 6013901, "V. Nicht abziehbare Schuldzinsen"}},
            .results = {6012802, 6012601, 6013901}};
}

FormOutline se() {
    FormOutline form{.name = "SE",
                     .title = "Anlage SE – Sonderberechnung",
                     .headings = {{1, 6300001, "Angaben zum Beteiligten"},
                                  {1, 6300010, "Sonderbetriebseinnahmen"},
                                  {1, 6301401, "Sonderbetriebsausgaben"}}};
    // The headings above already carry the annex's ids; just the shared part is shifted, for
    // example 6001901 to 6301901.
    append(form, expensesAndProfit(), seOffset);
    return form;
}

FormOutline avse() {
    FormOutline form{.name = "AVSE",
                     .title = "Anlage AVSE – Anlageverzeichnis zur Sonderberechnung",
                     .headings = {{1, 6500001, "Angaben zum Beteiligten"}}};
    // The shift applies equally to the ids that begin with 601: 6017391 becomes 6517391.
    append(form, assetRegister(), avseOffset);
    return form;
}

// The classes of the supplementary balance, with the first field of their excess and of their shortfall amounts.
struct BalanceClass {
    std::string_view title;
    int excess;
    int shortfall;  // 0 for none
};

// The order here is the order of the headings. The ids are final and get no offset. The first
// class needs both fields, because its line also carries the heading of the whole group.
constexpr BalanceClass balanceClasses[] = {
    {"Grund und Boden", 6607011, 6607010},
    {"Gebäude", 6607031, 6607030},
    {"Andere (zum Beispiel grundstücksgleiche Rechte)", 6607051, 6607050},
    {"Immaterielle Wirtschaftsgüter", 6607244, 6607243},
    {"Kraftfahrzeuge", 6607311, 6607310},
    {"Büroausstattung", 6607331, 6607330},
    {"Andere bewegliche Wirtschaftsgüter", 6607351, 6607350},
    {"Sammelposten", 6607381, 6607380},
    {"Geringwertige Wirtschaftsgüter", 6607631, 0},
    {"Anteile an Unternehmen", 6607411, 6607410},
    {"Andere Finanzanlagen", 6607431, 6607430},
    {"Umlaufvermögen", 6607511, 6607510},
    {"Rücklagen", 6607711, 6607710},
    {"Sonstige Korrekturen", 6607731, 6607730},
};

// The member pointer selects the column, so one function serves both groups. With excess it adds a
// level 1 heading on 6607011, a level 2 heading for each of the 14 classes and an untitled one for
// the total. With shortfall one class has no field and is skipped, which leaves 13.
void appendBalance(FormOutline& form, std::string_view title, int BalanceClass::*firstField, int total) {
    // Shares its field with the first class, whose level 2 heading follows in the loop and opens
    // inside this one.
    form.headings.push_back({1, balanceClasses[0].*firstField, title});
    for (const BalanceClass& balanceClass : balanceClasses) {
        if (balanceClass.*firstField != 0) {
            form.headings.push_back({2, balanceClass.*firstField, balanceClass.title});
        }
    }
    // Ends the block of the last class, so the total stands directly under the group's heading.
    form.headings.push_back({2, total});
    form.results.push_back(total);
}

FormOutline er() {
    FormOutline form{.name = "ER",
                     .title = "Anlage ER – Ergänzungsrechnung",
                     .headings = {{1, 6600001, "Angaben zum Beteiligten"}},
                     .results = {6600889}};
    appendBalance(form, "Mehrbeträge", &BalanceClass::excess, 6600810);
    appendBalance(form, "Minderbeträge", &BalanceClass::shortfall, 6600820);
    // Being level 1, it also ends the group of the shortfall amounts.
    form.headings.push_back({1, 6600830, "Ergebnis der Ergänzungsrechnung"});
    return form;
}

}  // namespace

std::vector<FormOutline> formOutlines() {
    // Each call builds the outlines anew. Names and titles are views of string literals, so they
    // stay valid after the temporary parts are gone.
    return {euer(), aveuer(), sze(), se(), avse(), er()};
}

}  // namespace kalvo::tools
