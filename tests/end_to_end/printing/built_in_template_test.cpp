/*
 * Prints declarations with the library's own template and reads the PDF back as lines of text.
 * linesBySection sorts the lines by form and partner, and takeLine removes the one line that
 * belongs to a field, so a test can prove both that every expected value is printed and that no
 * unexpected amount is left over. The field descriptions come from the rules' meta data, which
 * keeps the tests independent of a list of fields. Separate tests cover the texts of the first
 * page and values that are hard to print.
 */
#include <algorithm>
#include <map>
#include <regex>
#include <sstream>

#include "rules/frame/tables/meta_object.h"
#include "tests/end_to_end/printing/printout.h"
#include "tests/end_to_end/support/documents.h"

namespace kalvo::host {
namespace {

using durvanrules_39_0::FieldRecord;
using testing::AllOf;
using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;

constexpr auto Success = HostResultCode::Success;

const durvanrules_39_0::IMetaDataValidierung& meta() {
    return kalvo_77_2017::Meta_kalvo_77_2017::getInstance().getMetaDataValidierung();
}

// The lines below each form's heading, and there below each partner's, under keys such as "EUER" and "SE2".
std::map<std::string, Page> linesBySection(const std::string& text) {
    // The last character must not be a closing parenthesis. A repeated heading such as one ending
    // in "(Fortsetzung)" therefore matches neither pattern and counts as a plain line, while form
    // and partner stay as they are.
    const std::regex formHeading("Anlage (\\S+) – .*[^)]");
    const std::regex partnerHeading("Beteiligter (\\d+)");
    std::map<std::string, Page> sections;
    std::string form;
    std::string partner;
    std::istringstream lines(text);
    std::smatch match;
    for (std::string line; std::getline(lines, line);) {
        if (std::regex_match(line, match, formHeading)) {
            // Headings write Ü where the form names in the meta data have UE; without this,
            // takeLine would look under another key.
            form = std::regex_replace(match.str(1), std::regex("Ü"), "UE");
            // A new form starts without a partner, or its first lines would land under the last
            // partner of the form before.
            partner = "";
        } else if (std::regex_match(line, match, partnerHeading)) {
            partner = match[1];
        } else {
            // Lines above the first heading of a form collect under the empty key.
            sections[form + partner].push_back(line);
        }
    }
    return sections;
}

// Takes the field's line out of its section: line number, the caption's start, value, partner and Kennzahl.
bool takeLine(std::map<std::string, Page>& sections, const FieldRecord& field, const std::string& partner,
              const std::string& value) {
    const auto& row = *field.description;
    // Three bytes of the caption are enough to tell rows apart and survive a caption that wraps.
    // They may cut an umlaut in half, which does no harm in a comparison of bytes.
    const std::string start = std::string(row.line) + " " + std::string(row.label.substr(0, 3));
    // The leading blank keeps 5,99 from matching a line that ends in 15,99.
    const std::string middle = " " + value + (partner.empty() ? "" : " " + partner);
    const std::string kennzahl = row.sbKz.kennzahl.empty() ? "" : " " + std::string(row.sbKz.kennzahl);
    // An unknown section is created empty here, so the search fails and the result is false.
    Page& lines = sections[field.formPart->name + partner];
    const auto found = std::ranges::find_if(lines, [&](const std::string& line) {
        // The Sachbereich may stand between partner and Kennzahl or be missing on paper, so both
        // endings are accepted.
        return line.starts_with(start) && (line.ends_with(middle + kennzahl) ||
                                           line.ends_with(middle + " " + std::string(row.sbKz.sachbereich) + kennzahl));
    });
    if (found == lines.end()) {
        return false;
    }
    // A line serves one field only: two fields with equal values need two lines.
    lines.erase(found);
    return true;
}

// How a value of the full example begins on paper.
std::string printedForm(const std::string& id, const std::string& value) {
    const std::map<std::string, std::string> inWords = {
        {"6000602=12", "Sonstige(r) Einzelgewerbetreibende(r) (außer"},
        {"6000603=2", "Gewerbebetrieb"},
        {"6000604=1", "Steuerpflichtige Person/Ehemann/Person A"},
        {"6000019=2", "Nein"},
        {"6300005=2", "Nein"},
        {"2893081508152", "93815/08152"},
        {"5133081508159", "133/8150/8159"},
    };
    // The key with the id comes first, because a code such as 2 means different words in different
    // fields. Tax numbers are looked up by value alone: 5133081508159 loses its first and fifth
    // digits and becomes 133/8150/8159.
    for (const std::string& key : {id + "=" + value, value}) {
        if (inWords.contains(key)) {
            return inWords.at(key);
        }
    }
    // Puts a dot after each digit that is followed by full groups of three and two decimals:
    // 1234567,00 becomes 1.234.567,00. The lookahead consumes nothing, so every group gets its
    // turn. A year such as 2017 has no decimals and stays as it is.
    return std::regex_replace(value, std::regex(R"((\d)(?=(\d{3})+,\d\d$))"), "$1.");
}

TEST_F(Printout, EveryValueOfTheFullExampleStandsUnderItsPartner) {
    const std::string declaration = example("full.xml");
    ASSERT_EQ(print(declaration), Success);
    EXPECT_EQ(takeLog(), "");
    const std::string all = text();
    auto sections = linesBySection(all);

    // Matches the start of a partner, the end of a partner, or a field with its value. Group 2 is
    // empty for the first two.
    const std::regex element(R"re(<Usb nr="(\d+)"|</Usb>|<Feld nr="(\d+)"[^>]* wert="([^"]*)")re");
    std::string partner;
    int found = 0;
    for (std::sregex_iterator match(declaration.begin(), declaration.end(), element), end; match != end; ++match) {
        const FieldRecord* field = meta().findField(match->str(2));
        // No field belongs to an empty id, so this is a partner's tag. Group 1 holds the number at
        // the start tag and nothing at the end tag, which resets partner.
        if (field == nullptr) {
            partner = match->str(1);
            continue;
        }
        const auto value = printedForm(field->uniqueName, std::regex_replace(match->str(3), std::regex("&amp;"), "&"));
        if (field->description->line == "0") {
            EXPECT_THAT(all, HasSubstr(value));
        } else {
            EXPECT_TRUE(takeLine(sections, *field, partner, value)) << match->str() << " of partner " << partner;
            ++found;
        }
    }
    // Guards against a pattern that matches next to nothing and lets the loop pass idly.
    EXPECT_GT(found, 100);
    for (const auto& [section, rest] : sections) {
        // After all known values are taken out, a remaining line with a number in front and an
        // amount at its end would be one the declaration never gave.
        EXPECT_THAT(rest, Not(Contains(MatchesRegex("[0-9]+ .* -?[0-9.]+,[0-9][0-9]( [0-9]+)*")))) << section;
    }
    expectCleanGeometry();
}

TEST_F(Printout, EveryAmountOfTheFormFindsItsLineAndNoHeadingEndsAPage) {
    const std::string small = example("small.xml");
    std::vector<const FieldRecord*> added;
    std::string elements;
    for (const FieldRecord& record : meta().getFields()) {
        // True if the mark begins with one of these four characters; one further back does not
        // count.
        const bool isAmount = record.formatMark.find_first_of("P%RS") == 0;
        if (isAmount && small.find('"' + record.uniqueName + '"') == std::string::npos) {
            // The record's own number becomes the amount, such as 123,99, so each printed line can
            // be traced to its field. The highest permitted row is used, and partner 7 where the
            // field belongs to a partner.
            const std::string element =
                field(record.uniqueName, std::to_string(record.number) + ",99", std::to_string(record.maxRows));
            elements += record.maxUsb > 0 ? partner("7", element) : element;
            added.push_back(&record);
        }
    }
    ASSERT_EQ(print(withFields(small, elements), {.preview = true, .footerText = "Kanzlei Fuß"}), Success);

    auto sections = linesBySection(text());
    for (const FieldRecord* record : added) {
        EXPECT_TRUE(takeLine(sections, *record, record->maxUsb > 0 ? "7" : "", std::to_string(record->number) + ",99"))
            << record->uniqueName;
    }
    const auto all = pages();
    ASSERT_GT(all.size(), 15U);
    const auto isHeading = MatchesRegex("(Anlage|Beteiligter|Zeile|Position|Sammelposten|Andere|Gebäude|Grund).*");
    for (std::size_t number = 1; number <= all.size(); ++number) {
        const Page& page = all[number - 1];
        EXPECT_THAT(page.front(), MatchesRegex(R"(\w.* \*\*\* Entwurf \*\*\* Steuernummer [0-9]+/[0-9/]+)"));
        const auto footer = std::ranges::find(
            page, "Kanzlei Fuß Seite " + std::to_string(number) + " von " + std::to_string(all.size()));
        ASSERT_NE(footer, page.end());
        // The line above the footer is the last of the content: a heading there would be cut off
        // from what it announces. The first line has already been matched as the page's header, so
        // there is a line before the footer.
        EXPECT_THAT(*(footer - 1), AllOf(Not(isHeading), Not(HasSubstr("(Fortsetzung)"))));
        const auto columnHeads =
            std::ranges::find_if(page, [](const auto& line) { return line.starts_with("Zeile "); });
        // If no column heads were found, the iterator would be the end of the page and lie behind
        // the footer. This check also makes the step to the next line below valid.
        ASSERT_LT(columnHeads, footer);
        // A line already contained in the column heads would mean that the heads were followed by
        // a part of themselves.
        EXPECT_THAT(*columnHeads, Not(HasSubstr(*(columnHeads + 1))));
    }
    expectCleanGeometry();
}

TEST_F(Printout, TheFirstPageSaysWhatKindOfPrintItIs) {
    const std::string small = example("small.xml");
    // Neither text contains the other, as "nicht" stands in the middle, so each matcher recognises
    // just its own kind of print.
    const auto forOffice = HasSubstr("ist für das Finanzamt bestimmt");
    const auto notForOffice = HasSubstr("ist nicht für das Finanzamt bestimmt");
    const auto signatureLine = HasSubstr("Datum, Unterschrift");

    ASSERT_EQ(print(small), Success);
    EXPECT_THAT(pages().front(),
                AllOf(Contains("Einnahmenüberschussrechnung 2017"),
                      Contains(MatchesRegex(R"(Finanzamt 9181 \(Bayern\) Telenummer \w\w\w)")),
                      Contains(MatchesRegex("Steuernummer 181/815/08155 Datum der Ausfertigung [0-9.]{10}"))));
    EXPECT_THAT(text(), AllOf(forOffice, signatureLine, Not(HasSubstr("Entwurf")), Not(HasSubstr("Testfall")),
                              Not(HasSubstr("mitgewirkt"))));

    ASSERT_EQ(print(small, {.testMarker = "700000004", .preview = true}), Success);
    EXPECT_THAT(text(),
                AllOf(notForOffice, HasSubstr("*** Entwurf ***"), HasSubstr("Testfall (Testmerker 700000004)")));

    // The time 20180514093007 has to appear as 14.05.2018 and 09:30:07. An authenticated
    // transmission needs no signature, so that line must be gone.
    ASSERT_EQ(print(withFields(small, field("6000021", "X")),
                    {.authenticated = true, .transmissionTime = "20180514093007", .hashCode = "c0ffee"}),
              Success);
    EXPECT_THAT(text(), AllOf(notForOffice, Not(signatureLine), HasSubstr("Hashcode: c0ffee"),
                              HasSubstr("am 14.05.2018 um 09:30:07 Uhr authentifiziert übermittelt")));
}

TEST_F(Printout, LongAndHostileValuesAreShownWholeAndAsTheyStand) {
    // Looks like a template variable, has the parentheses and backslash that are special in PDF
    // strings, and ends in characters outside ASCII. All of it must be printed literally.
    const std::string odd = R"x(${k_titel} (\) €ŠšŽžŒœŸÿ)x";
    const std::string fields = field("6006320", std::string(999, '#')) + field("6000022", odd) +
                               field("6007011", std::string(100000, '@'), "2147483647") +
                               field("6007012", std::string(2000, '7') + ",00") + field("6000502", "1") +
                               field("6300001", "ohne Beteiligten") + partner("2147483647", field("6300005", "1")) +
                               partner("-2", field("6300005", "jein"));
    std::string declaration = edited(withFields(example("small.xml"), fields), "<StNr>9181081508155", "<StNr>12");
    // The offset 6 skips wert=" so that the 5000 letters land inside the quotes, in front of the
    // existing value.
    declaration.insert(declaration.find("wert=", declaration.find(R"(nr="6000016")")) + 6, 5000, 'm');
    ASSERT_EQ(print(declaration, {.preview = true}), Success);

    const std::string all = text();
    // Long values are broken over lines and pages, so they cannot be searched for as one piece.
    // Counting a character that occurs nowhere else shows that nothing was dropped or printed
    // twice.
    EXPECT_EQ(std::ranges::count(all, '#'), 999);
    EXPECT_EQ(std::ranges::count(all, '@'), 100000);
    EXPECT_THAT(all,
                AllOf(HasSubstr(odd), HasSubstr("aufgegeben Ja "), HasSubstr("ohne Beteiligten"),
                      HasSubstr("Beteiligter 2147483647\n"), HasSubstr("Beteiligter -2\n"), HasSubstr(" jein -2 ")));
    EXPECT_THAT(pages().back().front(), EndsWith("Steuernummer 12"));
    expectCleanGeometry();
}

}  // namespace
}  // namespace kalvo::host
