/*
 * Checks the two facades through which callers hand in data and receive findings. The data block
 * keeps one value per field and partner and is walked in sorted order, while the findings stay in
 * the order they were added. The tests also fix the edge cases of lookups and the text form of a
 * path.
 */
#include <gmock/gmock.h>

#include "tests/runtime/support/data_and_findings.h"

namespace durvanrules_39_0::test {
namespace {

using testing::ElementsAre;

TEST(DatenImpl, KeepsTheFirstValueOfAFieldAndWalksInOrder) {
    DatenImpl daten;
    EXPECT_FALSE(daten.createIterator()->hasNext());
    const RtExternalIdentifier b2("b", {1, 1}, 2);
    const RtExternalIdentifier absent("b", {1, 2}, 2);
    daten.addWert(b2, "first");
    daten.addWert(b2, "second");
    daten.addWert(RtExternalIdentifier("b", {1, 9}, 1), "other");
    daten.addWert(RtExternalIdentifier("a", {1, 1}, 3), "earliest");
    EXPECT_EQ(daten.getWert(&b2), "first");
    // A field without a value and a null identifier both give an empty text, so a caller cannot
    // tell them from an empty value.
    EXPECT_EQ(daten.getWert(&absent), "");
    EXPECT_EQ(daten.getWert(nullptr), "");

    std::vector<std::string> entries;
    for (const auto entry = daten.createIterator(); entry->hasNext(); entry->next()) {
        entries.push_back(entry->getIdentifier().getName() + '=' + entry->getWert());
    }
    // The order is by name, then partner, then row: "other" has row 9 but partner 1, so it
    // precedes "first" with row 1 and partner 2.
    EXPECT_THAT(entries, ElementsAre("a=earliest", "b=other", "b=first"));
}

TEST(DatenImpl, WritesAPathWithItsIndexes) {
    // With fewer indexes than steps, the last index goes to the last step and the gap stays empty:
    // {1, 3} on three steps gives 1, nothing and 3. A leading slash counts as a step without a
    // name and takes the first index. Surplus indexes are dropped, so {4, 5} on one step gives 4.
    const std::pair<RtExternalIdentifier, const char*> cases[] = {
        {{"Vordruck/Gruppe/Feld", {1, 2, 3}}, "/[]/Vordruck[1]/Gruppe[2]/Feld[3]"},
        {{"Vordruck/Gruppe/Feld", {1, 3}, 7}, "/[7]/Vordruck[1]/Gruppe[]/Feld[3]"},
        {{"/Vordruck/Feld", {1, 3}}, "/[]/[1]/Vordruck[]/Feld[3]"},
        {{"Feld", {4, 5}}, "/[]/Feld[4]"},
        {{"Feld", {}}, "/[]/Feld[]"},
    };
    for (const auto& [field, text] : cases) {
        EXPECT_EQ(DatenImpl().getPfadText(&field), text);
    }
}

TEST(ErgebnisFacade, KeepsFindingsInOrderAndCountsHintsToo) {
    ErgebnisFacade findings;
    findings.addHinweis("R", "1", RtExternalIdentifier("b", {1, 2}, 7), "text", FehlerArt::WertFehler, {}, {}, {});
    findings.addFehler("R", "2", RtExternalIdentifier("a", {1, 1}), "text", FehlerArt::WertFehler, {}, {}, {});
    findings.addFehler("R", "3", RtExternalIdentifier("a", {1, 1}), "text", FehlerArt::AuslassungsFehler, {}, {}, {});
    // The hint was added first and stays first, although its field "b" would sort behind "a".
    EXPECT_THAT(describe(findings), ElementsAre("hint 1 b[1,2]@7", "2 a[1,1]", "3 a[1,1]"));
    // One hint and one error have this kind; the third finding has another and is left out.
    EXPECT_EQ(findings.getAnzahl(FehlerArt::WertFehler), 2);
}

}  // namespace
}  // namespace durvanrules_39_0::test
