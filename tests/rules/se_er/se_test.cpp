/*
 * Tests the SE rules and those that compare a partner's annexes, with the focus on keeping
 * partners apart. Each test takes a declaration of several partners, applies changes and compares
 * the findings, whose "@" number says which partner is meant. Most cases alter one partner and
 * expect the others to stay without findings.
 */
#include <gtest/gtest.h>

#include "tests/rules/support/check.h"

namespace kalvo_77_2017::test {
namespace {

/// Three partners, with gaps between their numbers.
Declaration partnership() {
    return minimalDeclaration().with("6000602=20" + minimalSe(2) + minimalSe(7) + minimalSe(99999));
}

// Partner 5 has no SE fields, so no SE rule asks for them; the ER rules do ask for the two fields
// that the last case leaves out.
TEST(PartnerRules, AskOnlyThePartnersWhoFileAnAnnex) {
    expectFindings(partnership(),
                   {
                       {"", ""},
                       {"6300001@2= 6300001@99999= 6300005@7=", "SE_631010@2 SE_631010@99999 SE_631020@7"},
                       {"6307202@7=", "SE_630642@7"},
                       {"6600001@5=Andere 6600003@5=9181", ""},
                       {"6600002@5=9181081508155", "ER_661010@5 ER_661015@5"},
                   });
}

// The comparison minds upper and lower case, and it needs both sides: partner 2 has no ER fields,
// and 6300004 alone has no counterpart until 6600004 is filled with another number.
TEST(PartnerRules, CompareTheAnnexesOfTheSamePartner) {
    expectFindings(partnership().with("6600001@7=Partner 6600003@7=9181"),
                   {
                       {"", ""},
                       {"6600001@7=partner", "ER_661011@7"},
                       {"6300001@2=Andere", ""},
                       {"6300004@7=86095742719", ""},
                       {"6300004@7=86095742719 6600004@7=47036892816", "ER_661018@7"},
                   });
}

// In the second case partner 2 has the amount and partner 7 the totals, so each is reported,
// although the two would agree if partners were mixed.
TEST(SeRules, JudgeEachPartnerByTheirOwnFields) {
    expectFindings(partnership(),
                   {
                       {"6300011@2=5" + seTotals(2, 5, 0), ""},
                       {"6300011@2=5" + seTotals(7, 5, 0), "SE_630260@7 SE_630271@2"},
                       {"6301601@7=600 6303601@7=100 6303702@7=50 6304001@7=9" + seTotals(7, 0, 550), ""},
                       {"6301601@7=600 6303601@7=100" + seTotals(7, 0, 700), "SE_630614@7"},
                       {"6302701@7=5 6305903@7=0" + seTotals(7, 0, -5), "SE_630564@7"},
                       {"6307505[9]@2=Kran 6307506[9]@2=100,01 6307507[9]@2=40,02 6307505[3]@7=Kran",
                        "SE_630683[3]@7 SE_630684[9]@2 SE_630687@2 SE_630687@7"},
                       {"6305401@7=5 6300801@7=0", "SE_630872@7 SE_630874@7 SE_630859@7"},
                       {"6305501@99999=", "SE_634029@99999"},
                   });
}

TEST(SeRules, ReportAWrongTaxableProfitAsAnErrorEvenWithoutAnAddition) {
    // The filter lets errors through and no hints, so both findings must be errors; adding 6307102
    // with the same amount as 6307202 clears them.
    expectFindings(
        partnership(),
        {{"6307202@2=1 6308503@2=1", "SE_630645@2 SE_630660@2"}, {"6307102@2=1 6307202@2=1 6308503@2=1", ""}},
        {.regelart = Regelart::Fehler});
}

TEST(SeRules, TakeOverFromThePartnersOwnAssetRegister) {
    const std::string landSold =
        "6500001@7=Partner 6500003@7=9181 6507011[4]@7=Acker 6507014[4]@7=5 6507015@7=5 6507020[4]@7=5 6507021@7=5 6507022[4]@7=0 6507023@7=0";
    // The register belongs to partner 7. When partner 2 declares the 5 instead, it is reported
    // twice: as lacking at 7 and as unfounded at 2.
    expectFindings(partnership().with(landSold),
                   {
                       {"6302401@7=5" + seTotals(7, 0, 5), ""},
                       {"6302401@7=4" + seTotals(7, 0, 4), "SE_630657@7"},
                       {"6302401@2=5" + seTotals(2, 0, 5), "SE_637900@7 SE_637905@2"},
                       {"6302401@7=5 6300005@2=2 6300005@7=2" + seTotals(7, 0, 5), "SE_631025@7"},
                   });
}

TEST(PartnerRules, AllowFiveHundredPartners) {
    std::string partners;
    // Even numbers from 2 to 1000 show that partners are counted and not their numbers limited;
    // number 3 then makes the 501st.
    for (int partner = 1; partner <= 500; ++partner) {
        partners += minimalSe(2 * partner);
    }
    expectFindings(minimalDeclaration().with(partners), {{"", ""}, {minimalSe(3), "Euer_600003"}});
}

}  // namespace
}  // namespace kalvo_77_2017::test
