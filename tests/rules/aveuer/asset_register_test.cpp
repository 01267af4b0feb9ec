/*
 * Checks two parallel registers, that of the Anlage AVEÜR and that of the Anlage AVSE, with one
 * set of cases. Cases are written with field numbers that begin with 60; inAvse rewrites the
 * changes and ofTwins the expected findings for partner 7, and expectOfBothRegisters runs both
 * forms. The cases start from emptyRegisters, or from fullRegisters, where each class is filled
 * and carried over. checkRegisters drops the findings of the receiving forms, so that a case need
 * not adjust those forms too.
 */
#include <regex>

#include <gmock/gmock.h>

#include "tests/rules/support/asset_tables.h"
#include "tests/rules/support/check.h"

namespace kalvo_77_2017::test {
namespace {

using testing::HasSubstr;

/// The columns are cost, opening value, additions, special depreciation, depreciation, disposals and closing value, as
/// far as a class has them.
std::vector<FilledTable> everyClass() {
    // Each table gives the designation field, then for each column the row field, the total field
    // and the amount. The amounts have to agree within a table, as the closing value is
    // recomputed: 5000 + 700 - 300 - 40 - 6 = 5354 for 6007311. The cost of 9000 stays out of
    // this, except in 6007511, which has no opening value: 9000 + 700 - 6 = 9694.
    return {
        {6007011,
         {{6007012, 6007013, 9000},
          {6007014, 6007015, 5000},
          {6007016, 6007017, 700},
          {6007020, 6007021, 6},
          {6007022, 6007023, 5694}}},
        {6007031,
         {{6007032, 6007033, 9000},
          {6007034, 6007035, 5000},
          {6007036, 6007037, 700},
          {6007038, 6007039, 40},
          {6007040, 6007041, 6},
          {6007042, 6007043, 5654}}},
        {6007051,
         {{6007052, 6007053, 9000},
          {6007054, 6007055, 5000},
          {6007056, 6007057, 700},
          {6007058, 6007059, 40},
          {6007060, 6007061, 6},
          {6007062, 6007063, 5654}}},
        {6007111,
         {{6007112, 6007113, 9000},
          {6007114, 6007115, 5000},
          {6007116, 6007117, 700},
          {6007120, 6007121, 6},
          {6007122, 6007123, 5694}}},
        {6007131,
         {{6007132, 6007133, 9000},
          {6007134, 6007135, 5000},
          {6007136, 6007137, 700},
          {6007138, 6007139, 40},
          {6007140, 6007141, 6},
          {6007142, 6007143, 5654}}},
        {6007244,
         {{6007245, 6007224, 9000},
          {6007246, 6007225, 5000},
          {6007247, 6007226, 700},
          {6007248, 6007227, 40},
          {6007249, 6007228, 6},
          {6007250, 6007229, 5654}}},
        {6007311,
         {{6007312, 6007313, 9000},
          {6007314, 6007315, 5000},
          {6007316, 6007317, 700},
          {6007318, 6007319, 300},
          {6007320, 6007321, 40},
          {6007322, 6007323, 6},
          {6007324, 6007325, 5354}}},
        {6007331,
         {{6007332, 6007333, 9000},
          {6007334, 6007335, 5000},
          {6007336, 6007337, 700},
          {6007338, 6007339, 300},
          {6007340, 6007341, 40},
          {6007342, 6007343, 6},
          {6007344, 6007345, 5354}}},
        {6007351,
         {{6007352, 6007353, 9000},
          {6007354, 6007355, 5000},
          {6007356, 6007357, 700},
          {6007358, 6007359, 300},
          {6007360, 6007361, 40},
          {6007362, 6007363, 6},
          {6007364, 6007365, 5354}}},
        {6007381, {{6007384, 6007393, 700}, {6007385, 6007394, 40}, {6007386, 6007395, 660}}},
        {6007411,
         {{6007412, 6007413, 9000},
          {6007414, 6007415, 5000},
          {6007416, 6007417, 700},
          {6007420, 6007421, 6},
          {6007422, 6007423, 5694}}},
        {6007431,
         {{6007432, 6007433, 9000},
          {6007434, 6007435, 5000},
          {6007436, 6007437, 700},
          {6007440, 6007441, 6},
          {6007442, 6007443, 5694}}},
        {6007511, {{6007512, 6007513, 9000}, {6007514, 6007515, 700}, {6007516, 6007517, 6}, {6007518, 6007519, 9694}}},
    };
}

/// The same changes in the Anlage AVSE of partner 7.
std::string inAvse(const std::string& changes) {
    // Turns "6007012[3]=0" into "6507012[3]@7=0". The pattern needs the equals sign after the
    // number, so values are left alone, while an emptied field such as "6007011=" is still
    // renamed.
    return std::regex_replace(changes, std::regex(R"(\b60(\d{5}(\[\d+\])?)=)"), "65$1@7=");
}

/// The same findings from the twin rules, for partner 7.
std::string ofTwins(const std::string& findings) {
    // "Euer_606500[3]" becomes "AVSE_656500[3]@7". The second step marks every word, so
    // "formalePruefung" gets the partner as well, and an empty expectation stays empty.
    const std::string renamed = std::regex_replace(findings, std::regex("Euer_60"), "AVSE_65");
    return std::regex_replace(renamed, std::regex(R"(\S+)"), "$&@7");
}

Declaration emptyRegisters() {
    // The zeros in 6006902 and 6006903 keep the rule on disposed shares quiet; the last test
    // empties them again to provoke it.
    return minimalDeclaration().with("6006902=0 6006903=0 6500001@7=Partner 6500003@7=9181" + minimalSe(2) +
                                     minimalSe(7));
}

Declaration fullRegisters() {
    // The register fields without a class of their own have to agree with the listed ones. 6017399
    // is 886: the total of 6007394, which is 80 for two rows of 40, plus the releases 200, 201,
    // 202 and 203. The collective items follow suit, for example 800 - 200 = 600.
    const std::string entries = listing(everyClass()) +
                                "6017391=1000 6017392=800 6017393=200 6017394=600 6017396=600 6017397=201 6017398=399 "
                                "6017401=400 6017402=202 6017403=198 6017405=203 6017406=203 "
                                "6007071=160 6007371=1800 6007372=240 6017399=886";
    // The carried amounts add up to the expenses: 160 + 80 + 240 + 1800 + 132 + 886 = 3298. These
    // fields are written out for the partner below and not passed through inAvse, since their
    // numbers there begin with 63 and not with 65.
    return emptyRegisters()
        .with(entries)
        .with("6001901=160 6002001=80 6002101=240 6002201=1800 6002401=132 6003302=886" + totals(0, 3298))
        .with(inAvse(entries))
        .with("6301901@7=160 6302001@7=80 6302101@7=240 6302201@7=1800 6302401@7=132 6303302@7=886" +
              seTotals(7, 0, 3298));
}

/// The findings apart from those of the forms that the registers' totals are carried over to.
std::vector<Finding> checkRegisters(const Declaration& declaration) {
    // A case changes a register without following the amount into the main form or the Anlage SE,
    // which would add findings that the case does not list.
    std::vector<Finding> findings = check(declaration);
    std::erase_if(findings, [](const Finding& finding) {
        return finding.regelName.starts_with("/EUER/") || finding.regelName.starts_with("/SE/");
    });
    return findings;
}

/// Expects the cases, which are written for the Anlage AVEÜR, of both registers.
void expectOfBothRegisters(const Declaration& base, std::initializer_list<Case> cases) {
    // Each case is applied to `base` itself, so cases do not build on one another. `base` has to
    // hold whatever both registers need, since only the changes of the case are translated.
    for (const Case& entry : cases) {
        SCOPED_TRACE(entry.changes);
        EXPECT_EQ(summary(checkRegisters(base.with(entry.changes))), entry.findings);
        EXPECT_EQ(summary(checkRegisters(base.with(inAvse(entry.changes)))), ofTwins(entry.findings));
    }
}

TEST(AssetRegisters, PassWithEveryClassFilledCorrectly) {
    // Uses the unfiltered check, so this also proves that the carried amounts in fullRegisters are
    // right.
    EXPECT_EQ(summary(check(fullRegisters())), "");
}

TEST(AssetRegisters, CheckEveryTableAndColumn) {
    std::vector<FilledTable> tables = everyClass();
    expectTablesChecked(emptyRegisters().with(listing(tables)), tables);

    // Adding 500000 turns 6007011 into 6507011, the same step from 60 to 65 that inAvse makes in
    // text.
    for (FilledTable& table : tables) {
        table.designation += 500000;
        for (FilledColumn& column : table.columns) {
            column.rows += 500000;
            column.total += 500000;
        }
    }
    expectTablesChecked(emptyRegisters().with(listing(tables, "@7")), tables, "@7");
}

TEST(AssetRegisters, WantADesignationWhereverARowHoldsSomething) {
    // Zero counts as an entry: rows 3 and 99 are reported, while row 5 has its designation. In the
    // last case a date alone calls for a designation, and 6007331[2] does not supply it, as it
    // belongs to another class.
    expectOfBothRegisters(emptyRegisters(), {{"6007011[3]=Acker", ""},
                                             {"6007012[3]=0 6007012[5]=0 6007012[99]=0 6007011[5]=Acker 6007013=0",
                                              "Euer_606500[3] Euer_606500[99]"},
                                             {"6007326[2]=01.03.2017 6007331[2]=Tisch", "Euer_606507[2]"}});
}

TEST(AssetRegisters, HoldATotalToTheRowsOfItsColumn) {
    // The base names rows 1 and 99 in both registers, so that only the totals can be at fault.
    // 60,50 + 39,50 gives 100, and one cent more is reported. Rows of zero still need a total, but
    // a total without rows passes.
    expectOfBothRegisters(
        emptyRegisters().with("6007244=Patent 6007244[99]=Marke 6507244@7=Patent 6507244[99]@7=Marke"),
        {{"6007245=60,50 6007245[99]=39,50 6007224=100", ""},
         {"6007245=60,50 6007245[99]=39,51 6007224=100", "Euer_607862"},
         {"6007245=0 6007245[99]=0", "Euer_607861"},
         {"6007224=100", ""},
         // An amount with a formal error is neither missing nor part of a sum.
         {"6007245=60 6007245[99]=viel 6007224=100", "formalePruefung[99]"},
         {"6007245=60 6007224=viel", "formalePruefung"}});
}

TEST(AssetRegisters, RecomputeTheClosingValueOfEachAssetAndEachClass) {
    // Rows 1 and 99 are filled alike, and a finding on row 1 carries no index. In the first case
    // the two cents cancel out, so both rows are reported but not the class. In the second, row 99
    // closes at 5000 - 700 - 6 = 4294, and the class at 5694 + 4294 = 9988.
    expectOfBothRegisters(fullRegisters(),
                          {{"6007324[1]=5354,01 6007324[99]=5353,99", "Euer_608155 Euer_608155[99]"},
                           {"6007016[99]=-700 6007017=0 6007022[99]=4294 6007023=9988", ""},
                           {"6007016[99]= 6007017=700", "Euer_608006 Euer_608106[99]"},
                           {"6007385[99]= 6007394=40 6017399=846", "Euer_608067 Euer_608167[99]"},
                           // The cost counts only for current assets.
                           {"6007012[99]=1 6007013=9001 6007512[99]=1 6007513=9001", "Euer_608080 Euer_608180[99]"}});
}

TEST(AssetRegisters, WantAClosingValueTogetherWithWhatItFollowsFrom) {
    // An addition of zero is enough to call for a closing value. The cost is no basis for one in
    // 6007411, where the closing value is reported, but it is in 6007511, where the missing
    // closing value is reported. Totals without rows pass when both sides are there.
    expectOfBothRegisters(emptyRegisters(), {{"6007031[4]=Halle 6007036[4]=0 6007037=0", "Euer_609503 Euer_609531[4]"},
                                             {"6007411[4]=Aktie 6007412[4]=5 6007413=5 6007422[4]=5 6007423=5",
                                              "Euer_609524 Euer_609550[4]"},
                                             {"6007511=Holz 6007512=5 6007513=5", "Euer_609527 Euer_609553"},
                                             {"6007035=5 6007043=5", ""}});
}

TEST(AssetRegisters, ReleaseTheCollectiveItemsOfEarlierYears) {
    // The first case lowers the values without a release. Openings alone and closings alone each
    // give one finding per item. 6017405 and 6017406 have to agree, and 6017399 follows the
    // latter, as 3 against 2 with a sum of 2 gives a single finding. A zero needs no counterpart.
    expectOfBothRegisters(emptyRegisters(), {{"6017392=8 6017394=7 6017396=6 6017398=5", "Euer_608071 Euer_608068"},
                                             {"6017402=2 6017403=0 6017399=2", "Euer_606836"},
                                             {"6017392=8 6017396=6 6017401=4", "Euer_609001 Euer_609007 Euer_609521"},
                                             {"6017394=8 6017398=6 6017403=4", "Euer_609002 Euer_609008 Euer_609522"},
                                             {"6017405=3 6017406=2 6017399=2", "Euer_606959"},
                                             {"6017405=3", "Euer_609004"},
                                             {"6017406=3 6017399=3", "Euer_609003"},
                                             {"6017405=0", ""},
                                             {"6017406=0 6017399=0", ""}});
}

TEST(AssetRegisters, AddUpTheDepreciationThatIsCarriedOver) {
    // The second case halves 6007071, swaps 6007371 with 6007372 and leaves the 80 of 6007394 out
    // of 6017399 (886 - 80 = 806). On empty registers even a zero is reported, as there is nothing
    // to add up.
    expectOfBothRegisters(
        fullRegisters(),
        {{"6007071= 6007371= 6007372= 6017399=", "Euer_606951 Euer_606955 Euer_606957 Euer_609005"},
         {"6007071=80 6007371=240 6007372=1800 6017399=806", "Euer_606960 Euer_607834 Euer_607837 Euer_607840"}});
    expectOfBothRegisters(emptyRegisters(), {{"6007071=0 6007371=0 6007372=0 6017399=0",
                                              "Euer_606952 Euer_606956 Euer_606958 Euer_609006"}});
}

TEST(AssetRegisters, WordFourTwinsDifferently) {
    // at() throws if the case yields fewer findings than expected, which fails the test instead of
    // reading past the end.
    const auto message = [](const std::string& changes, std::size_t index) {
        return checkRegisters(emptyRegisters().with(changes)).at(index).text;
    };
    for (const std::string item : {"6017392=8", "6017394=8"}) {
        EXPECT_THAT(message(item, 0), HasSubstr("Sammelposten 2016"));
        EXPECT_THAT(message(inAvse(item), 0), HasSubstr("Sammelposten zum laufenden Jahr"));
    }
    // The second finding is the one worded differently; in the Anlage AVSE it repeats the text of
    // the first.
    for (const std::string land : {"6007011=Acker 6007014=8 6007015=8", "6007011=Acker 6007022=8 6007023=8"}) {
        EXPECT_THAT(message(land, 1), HasSubstr("der eingetragene Buchwert am Ende"));
        EXPECT_EQ(message(inAvse(land), 1), message(inAvse(land), 0));
    }
}

TEST(AssetRegisters, WantTheProfitCorrectedWhenTheBusinessDisposesOfShares) {
    // The two fields are emptied before the changes, because a later entry for the same field wins
    // and a case may set one of them again.
    const auto found = [](const std::string& changes) {
        return summary(checkRegisters(emptyRegisters().with("6006902= 6006903= " + changes)));
    };
    const std::string sold = "6007415=5 6007421=5 6007423=0";
    EXPECT_EQ(found(sold), "Euer_600649");
    EXPECT_EQ(found(sold + " 6006902=0"), "");
    EXPECT_EQ(found(sold + " 6006903=0"), "");
    EXPECT_EQ(found("6007421=0 6007423=0"), "");
    // The twin register has no such rule, so this test does not use expectOfBothRegisters.
    EXPECT_EQ(found(inAvse(sold)), "");
}

}  // namespace
}  // namespace kalvo_77_2017::test
