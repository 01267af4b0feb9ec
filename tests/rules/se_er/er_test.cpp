/*
 * Tests the ER rules, which compare asset tables with their totals and carry the effective amounts
 * down to the profit. everyItem lists the tables with one amount per column, and fullBalance fills
 * them for partner 8 together with matching end figures, while partner 3 has just the basic
 * fields. Each test states changes to such a declaration and the exact findings they must cause,
 * an empty string meaning none. A new table therefore has to be entered in everyItem and reckoned
 * into the figures of fullBalance.
 */
#include <gtest/gtest.h>

#include "tests/rules/support/asset_tables.h"
#include "tests/rules/support/check.h"

namespace kalvo_77_2017::test {
namespace {

/// The excess amounts, then the shortfall amounts; the columns are opening, neutral and effective.
std::vector<FilledTable> everyItem() {
    // Each entry gives the field for the item's name, then per column the row field, the total
    // field and an amount. The table of 6607631 has two columns in place of three, and its amounts
    // 30 and -30 cancel out. The 14 excess tables come first, then the 13 shortfall tables.
    return {
        {6607011, {{6607012, 6607013, 100}, {6607014, 6607015, 20}, {6607016, 6607017, -7}}},
        {6607031, {{6607032, 6607033, 100}, {6607034, 6607035, 20}, {6607036, 6607037, -7}}},
        {6607051, {{6607052, 6607053, 100}, {6607054, 6607055, 20}, {6607056, 6607057, -7}}},
        {6607244, {{6607245, 6607224, 100}, {6607246, 6607225, 20}, {6607247, 6607226, -7}}},
        {6607311, {{6607312, 6607313, 100}, {6607314, 6607315, 20}, {6607316, 6607317, -7}}},
        {6607331, {{6607332, 6607333, 100}, {6607334, 6607335, 20}, {6607336, 6607337, -7}}},
        {6607351, {{6607352, 6607353, 100}, {6607354, 6607355, 20}, {6607356, 6607357, -7}}},
        {6607381, {{6607612, 6607613, 100}, {6607614, 6607615, 20}, {6607384, 6607393, -7}}},
        {6607631, {{6607634, 6607635, 30}, {6607636, 6607637, -30}}},
        {6607411, {{6607412, 6607413, 100}, {6607414, 6607415, 20}, {6607416, 6607417, -7}}},
        {6607431, {{6607432, 6607433, 100}, {6607434, 6607435, 20}, {6607436, 6607437, -7}}},
        {6607511, {{6607512, 6607513, 100}, {6607534, 6607535, 20}, {6607514, 6607515, -7}}},
        {6607711, {{6607712, 6607713, 100}, {6607714, 6607715, 20}, {6607716, 6607717, -7}}},
        {6607731, {{6607732, 6607733, 100}, {6607734, 6607735, 20}, {6607736, 6607737, -7}}},
        {6607010, {{6607020, 6607021, 50}, {6607022, 6607023, -3}, {6607024, 6607025, 2}}},
        {6607030, {{6607040, 6607041, 50}, {6607042, 6607043, -3}, {6607044, 6607045, 2}}},
        {6607050, {{6607060, 6607061, 50}, {6607062, 6607063, -3}, {6607064, 6607065, 2}}},
        {6607243, {{6607249, 6607228, 50}, {6607250, 6607229, -3}, {6607254, 6607255, 2}}},
        {6607310, {{6607322, 6607323, 50}, {6607324, 6607325, -3}, {6607326, 6607327, 2}}},
        {6607330, {{6607342, 6607343, 50}, {6607344, 6607345, -3}, {6607346, 6607347, 2}}},
        {6607350, {{6607362, 6607363, 50}, {6607364, 6607365, -3}, {6607366, 6607367, 2}}},
        {6607380, {{6607622, 6607623, 50}, {6607386, 6607395, -3}, {6607626, 6607627, 2}}},
        {6607410, {{6607420, 6607421, 50}, {6607422, 6607423, -3}, {6607424, 6607425, 2}}},
        {6607430, {{6607440, 6607441, 50}, {6607442, 6607443, -3}, {6607444, 6607445, 2}}},
        {6607510, {{6607516, 6607517, 50}, {6607518, 6607519, -3}, {6607520, 6607521, 2}}},
        {6607710, {{6607720, 6607721, 50}, {6607722, 6607723, -3}, {6607724, 6607725, 2}}},
        {6607730, {{6607740, 6607741, 50}, {6607742, 6607743, -3}, {6607744, 6607745, 2}}},
    };
}

Declaration emptyBalances() {
    return minimalDeclaration().with("6600001@3=Eins 6600003@3=9181 6600001@8=Zwei 6600003@8=9181");
}

/// Partner 8 fills every table; partner 3 none.
Declaration fullBalance() {
    // The figures follow from everyItem, each amount counting twice. Excess: 13 tables of -7 and
    // one of -30 make -121, doubled -242. Shortfall: 13 tables of 2 make 26, doubled 52. Then -242
    // - 52 = -294, and -294 - 4 = -298. Changing an effective amount in everyItem means reckoning
    // these anew.
    return emptyBalances().with(listing(everyItem(), "@8") +
                                "6600810@8=-242 6600820@8=52 6600830@8=-294 6600861@8=10 6600862@8=-4 6600889@8=-298");
}

TEST(ErRules, CheckEveryTableAndColumn) {
    // Must hold before the tables are varied, as findings of the unchanged declaration would
    // mingle with those the changes cause.
    ASSERT_EQ(summary(check(fullBalance())), "");
    expectTablesChecked(fullBalance(), everyItem(), "@8");
}

TEST(ErRules, JudgeEachPartnerByTheirOwnTables) {
    // In the last case partner 3 has a row of 5 but the total 200, which would suit partner 8,
    // whose total becomes 5. Rules that mixed the partners' amounts could miss this; both are
    // reported. The second case shows that a row amount of 0 counts as declared: it still needs a
    // name and a total.
    expectFindings(fullBalance(),
                   {{"6607011[5]@3=Acker 6607015@3=1", ""},
                    {"6607386[99]@3=0", "ER_666564[99]@3 ER_669273@3"},
                    {"6607511@3=Holz 6607534@3=5 6607515@3=5", "ER_669123@3"},
                    {"6607244@3=Patent 6607245@3=5 6607224@3=200 6607224@8=5", "ER_669032@3 ER_669032@8"}});
}

TEST(ErRules, ComposeTheirMessagesOfSideColumnAndItem) {
    // Three lacks in one declaration: the row 6607036 holds 5 but its total 6607037 holds 6, and
    // 6607722 has neither the name 6607710 nor the total 6607723. The excess finding comes first
    // although the shortfall field is set first.
    const std::vector<Finding> findings =
        check(emptyBalances().with("6607722@3=5 6607031@3=Halle 6607036@3=5 6607037@3=6"));
    ASSERT_EQ(summary(findings), "ER_669016@3 ER_666571@3 ER_669333@3");
    EXPECT_EQ(
        findings[0].text,
        "Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei gewinnwirksamen Erhöhungen und Minderungen der Mehrbeträge für Gebäude stimmt nicht mit dem erklärten Summenwert überein.");
    EXPECT_EQ(
        findings[1].text,
        "Bei der Einzelaufstellung zu Minderbeträge für Rücklagen nach § 6c in Verbindung mit § 6b EStG, Richtlinie 6.6 EStR ist jeweils die Bezeichnung des Wirtschaftsguts anzugeben.");
    EXPECT_EQ(
        findings[2].text,
        "Bei gewinnneutralen Zu- und Abgängen bei Minderbeträgen wurden für Rücklagen nach § 6c in Verbindung mit § 6b EStG, Richtlinie 6.6 EStR Einzelwerte erklärt, die Summe wurde jedoch nicht angegeben.");
}

TEST(ErRules, WantLowValueAssetsWrittenOffAsTheyAreAdded) {
    // Additions and write-offs must cancel out to the cent: 250 - 249,99 leaves 0,01 and is
    // reported. A write-off of +250 breaks the sign rule as well, and one side without the other
    // gives two findings.
    expectFindings(emptyBalances(), {{"6607635@3=250 6607637@3=-250", ""},
                                     {"6607635@3=250 6607637@3=-249,99", "ER_669093@3"},
                                     {"6607635@3=250 6607637@3=250", "ER_669091@3 ER_669093@3"},
                                     {"6607635@3=250", "ER_669092@3 ER_669093@3"},
                                     {"6607637@8=-250", "ER_669092@8 ER_669093@8"}});
    // The rows still add up to the old total, -61 + 1 = -60, so the positive amount in row 99 is
    // the sole finding.
    expectFindings(fullBalance(), {{"6607636[1]@8=-61 6607636[99]@8=1", "ER_669090[99]@8"}});
}

TEST(ErRules, CarryTheEffectiveAmountsDownToTheTaxableProfit) {
    // Each case upsets one step and keeps the next consistent: -241 - 53 is still -294, so just
    // the two sums are reported, and -190 - 4 = -194 leaves ER_669555 alone. Clearing 6600862 hits
    // two steps, because -294 then no longer leads to -298.
    expectFindings(fullBalance(), {{"6600810@8=-241 6600820@8=53", "ER_669500@8 ER_669550@8"},
                                   {"6600830@8=-190 6600889@8=-194", "ER_669555@8"},
                                   {"6600889@8=-290", "ER_669605@8"},
                                   {"6600861@8=", "ER_669600@8"},
                                   {"6600862@8=", "ER_669600@8 ER_669605@8"},
                                   // No total is demanded, and none is compared with nothing.
                                   {"6600810@8= 6600820@8= 6600889@8=", ""},
                                   {"6600820@3=5 6600830@3=-5 6600889@3=-5", ""}});
}

}  // namespace
}  // namespace kalvo_77_2017::test
