/*
 * Translates the keys of legal forms and religions into printable texts, and finds the field that
 * holds the free text for a religion. Both translations search a constant table from the front and
 * answer with a fixed text if the key is not there. Legal forms depend on the key alone, religions
 * also on the assessment year, which decides whether a key exists and which wording applies. The
 * views returned point into constant data and stay valid for the whole run.
 */
#include "comp/kalvozub2/print/attendants/key_texts.h"

#include <algorithm>
#include <limits>

#include "util/text/conversions.h"

namespace kalvo::print2 {
namespace {

// Printed in place of a text, so an unknown key shows up on paper and does not stop the print.
constexpr std::string_view unknownKey = "Schlüssel unbekannt";

struct LegalForm {
    std::int32_t key;
    std::string_view text;
};

// Searched one by one, so the order is free, but a key must occur once: the first match wins. Do
// not add a key 0, which stands for unreadable input.
constexpr LegalForm legalForms[] = {
    {11, "Hausgewerbetreibende oder gleichgestellte Person nach dem Heimarbeitergesetz"},
    {12,
     "Sonstige(r) Einzelgewerbetreibende(r) (außer Hausgewerbetreibende oder gleichgestellte Person nach dem Heimarbeitergesetz)"},
    {13, "Land- oder Forstwirt"},
    {14, "Angehörige(r) der freien Berufe"},
    {15, "Sonstige selbstständig tätige Person"},
    {16, "Person mit Beteiligungen an gewerbl. Personengesellschaften"},
    {19, "Sonstige natürliche Person"},
    {20, "Atypische stille Gesellschaft"},
    {21, "Offene Handelsgesellschaft"},
    {22, "Kommanditgesellschaft"},
    {23, "GmbH u. Co. KG"},
    {24, "GmbH u. Co. OHG"},
    {25, "Aktiengesellschaft u. Co. KG"},
    {26, "Aktiengesellschaft u. Co. OHG"},
    {27, "Gesellschaft des bürgerlichen Rechts"},
    {28, "Europäische wirtschaftliche Interessenvereinigung"},
    {29, "Sonstige Personengesellschaft (z.B. Grundstücksgemeinschaft o.Ä.)"},
    {31, "Aktiengesellschaft"},
    {32, "Kommanditgesellschaft auf Aktien"},
    {33, "Kolonialgesellschaft"},
    {34, "Bergrechtliche Gewerkschaft"},
    {35, "Gesellschaft mit beschränkter Haftung"},
    {36, "Europäische Aktiengesellschaft"},
    {37, "Unternehmergesellschaft (haftungsbeschränkt)"},
    {39, "Sonstige Kapitalgesellschaft"},
    {41, "Kreditgenossenschaft, die Kredite ausschließlich an ihre Mitglieder gewährt"},
    {42,
     "Zentralkasse, die Kredite ausschließlich an ihre Mitglieder gewährt und sich auf genossenschaftl. Aufgaben beschränkt"},
    {43, "Landwirtschaftl. Nutzungs- oder Verwaltungsgenossenschaft"},
    {44, "Realgemeinde"},
    {45, "SCE Europäische Genossenschaft"},
    {49, "Andere Erwerbs- oder Wirtschaftsgenossenschaft"},
    {51, "Versicherungsverein auf Gegenseitigkeit"},
    {59, "Sonstige juristische Person des privaten Rechts"},
    {61, "Nichtrechtsfähiger Verein, Anstalt, Stiftung oder anderes Zweckvermögen"},
    {71, "Staatsbank"},
    {72, "Öffentliche oder unter Staatsaufsicht stehende Sparkasse"},
    {73, "Sonstige Kreditanstalt des öffentlichen Rechts"},
    {74, "Öffentl.-rechtl. Versorgungs-, Verkehrs- oder Hafenbetrieb"},
    {79, "Sonstiger Betrieb gewerblicher Art von jur. Personen des öffentlichen Rechts"},
    {81, "Gebietskörperschaft"},
    {82, "Öffentl.-rechtl. Religionsgemeinschaft"},
    {83, "Sonstige juristische Personen des öffentlichen Rechts"},
    {91, "Ausländische Körperschaft"},
    {92, "Ausländische Personengesellschaft"},
    {99, "Sonstige ausländische Rechtsform"},
};

// The first year with the current wording: 2011 still prints "evangelisch" for key 02, 2012 prints
// "Evangelisch".
constexpr int firstYearOfCurrentTexts = 2012;

// An empty text marks a key that did not exist at the time.
struct Religion {
    // Text, not a number, so the leading zero counts: "1" does not match "01".
    std::string_view key;
    std::string_view currentText;
    std::string_view earlierText;
    // The lowest int means no lower limit, so only entries with a year of their own are refused
    // for earlier years.
    int firstYear = std::numeric_limits<int>::min();
};

// Key 06 has a text up to 2011 and none from 2012 on; key 25 is the reverse. Keys 20 to 24 carry a
// first year as well, since their earlier wording does not reach back without limit.
constexpr Religion religions[] = {
    {"01", "Evangelisch-lutherisch", "evangelisch-lutherisch"},
    {"02", "Evangelisch", "evangelisch"},
    {"03", "Römisch-katholisch", "römisch-katholisch"},
    {"04", "Altkatholisch", "altkatholisch"},
    {"05", "Evangelisch-reformiert", "evangelisch-reformiert"},
    {"06", "", "evangelisch-uniert"},
    {"07", "Französisch-reformiert", "franz. reformiert"},
    {"08", "", "israelitisch"},
    {"09", "", "jüdisch"},
    {"10", "Sonstige", "sonstige"},
    {"11", "nicht kirchensteuerpflichtig", "keine Religion"},
    {"12", "Israelitische Religionsgemeinschaft Württemberg", "israelitisch-württembergisch"},
    {"13", "Freireligiöse Landesgemeinde Baden", "freireligiös - badisch"},
    {"14", "Freireligiöse Landesgemeinde Pfalz", "freireligiös - Pfalz"},
    {"15", "Freireligiöse Gemeinde Mainz", "freireligiös - Mainz"},
    {"16", "Freie Religionsgemeinschaft Alzey", "freie Religionsgemeinschaft Alzey"},
    {"17", "Freireligiöse Gemeinde Offenbach", "freireligiöse Gemeinde Offenbach"},
    {"18", "Jüdische Gemeinde Frankfurt (Hessen)", "israelitische Kultussteuer Frankfurt"},
    {"19", "Jüdische Gemeinden im Landesverband Hessen", "israelitische Kultussteuer Land Hessen"},
    {"20", "Evangelisch-reformierte Kirche Bückeburg", "evangelisch-reformierte Kirche Bückeburg", 2000},
    {"21", "Evangelisch-reformierte Kirche Stadthagen", "evangelisch-reformierte Kirche Stadthagen", 2000},
    {"22", "Evangelisch-reformierte Gemeinde Göttingen", "evangelisch-reformierte Gemeinde Göttingen", 2000},
    {"23", "Jüdische Gemeinde Hannover", "jüdische Gemeinde Hannover", 2000},
    {"24", "Jüdische Gemeinde Hamburg", "jüdische Gemeinde Hamburg", 2006},
    {"25", "Israelitische Religionsgemeinschaft Baden", ""},
    {"26", "Landesverband der israelitischen Kultusgemeinden in Bayern", ""},
    {"27", "Jüdische Kultusgemeinden Bad Kreuznach und Koblenz", ""},
    {"28", "Israelitisch (Saarland)", ""},
    {"29", "Nordrhein-Westfalen: Israelitisch (jüdisch)", ""},
};

}  // namespace

std::string_view legalFormText(std::string_view key) {
    // Text that is no number becomes 0, which is not in the table, and so ends as an unknown key.
    const auto found = std::ranges::find(legalForms, util::fromStringOrDefault<std::int32_t>(key, 0), &LegalForm::key);
    return found == std::end(legalForms) ? unknownKey : found->text;
}

std::string_view religionText(std::string_view key, int assessmentYear) {
    const auto found = std::ranges::find(religions, key, &Religion::key);
    // The end test must come first, as there is no entry to read a year from otherwise. Key 24 in
    // 2005 is refused here because its first year is 2006.
    if (found == std::end(religions) || assessmentYear < found->firstYear) {
        return unknownKey;
    }
    // For key 24 the years 2006 to 2011 give "jüdische Gemeinde Hamburg", and 2012 onwards
    // "Jüdische Gemeinde Hamburg".
    const auto text = assessmentYear >= firstYearOfCurrentTexts ? found->currentText : found->earlierText;
    // Catches keys that are in the table but had no text in that year, such as 09 from 2012 on.
    return text.empty() ? unknownKey : text;
}

// Takes a seven-digit id, five digits of group and two of number, and adds 20 to the number. The
// answer is empty for an id of another length, another group or a number that has no partner.
std::string freeTextFieldOf(std::string_view religionFieldId) {
    constexpr std::int32_t distance = 20;
    // Harmless on a short id, because substr from position 0 just returns what there is; the
    // length is tested in the next step.
    const std::string_view group = religionFieldId.substr(0, 5);
    if (religionFieldId.size() != 7 || (group != "01004" && group != "01010")) {
        return {};
    }
    // Needs the length test above: on an id of fewer than five characters this substr would throw.
    const auto number = util::fromStringOrDefault<std::int32_t>(religionFieldId.substr(5), 0);
    // Paired are 02 and 10 to 21. So 0101021 leads to 0101041, while 0100405 has no partner.
    const bool isPaired = religionFieldId.ends_with("02") || (number >= 10 && number <= 21);
    // The sum lies between 22 and 41, so it always has two digits and the new id keeps its seven
    // characters without padding.
    return isPaired ? std::string(group) + util::toString(number + distance) : "";
}

}  // namespace kalvo::print2
