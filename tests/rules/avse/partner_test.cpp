/*
 * Checks how the rules of the Anlage AVSE treat several partners. The cases change one common
 * partnership, and the number after @ in a finding tells whose annex it concerns.
 */
#include <gtest/gtest.h>

#include "tests/rules/support/check.h"

namespace kalvo_77_2017::test {
namespace {

/// Three partners with gaps between their numbers, of whom 2 and 40 file an Anlage AVSE.
Declaration partnership() {
    return minimalDeclaration()
        .with(minimalSe(2) + minimalSe(7) + minimalSe(40))
        .with("6500001@2=Partner 6500003@2=9181 6500001@40=Partner 6500003@40=9181");
}

TEST(AvseRules, WantThePartnerNamedAsInTheirAnlageSe) {
    // The comparison minds case, as "partner" differs from "Partner". Partner 5 has no Anlage SE
    // and gives no finding.
    expectFindings(partnership(), {{"", ""},
                                   {"6507011@7=Acker", "AVSE_651010@7 AVSE_651015@7"},
                                   {"6500001@40=partner 6500003@2=9198", "AVSE_651011@40 AVSE_651017@2"},
                                   {"6500002@2=9181081508155 6500004@2=86095742719", ""},
                                   {"6500002@2=9181081508155 6300002@2=9198011310010", "AVSE_651016@2"},
                                   {"6500004@2=86095742719 6300004@2=47036892816", "AVSE_651018@2"},
                                   {"6500001@5=Andere 6500003@5=9198", ""}});
}

TEST(AvseRules, KeepThePartnersRegistersApart) {
    // A name in row 9 of partner 2 does not cover row 9 of partner 40, and sums are kept per
    // partner: 5 + 1 against 5, and 1 against 6.
    expectFindings(partnership().with("6507011[9]@2=Acker 6507012[9]@2=5 6507013@2=5"),
                   {{"", ""},
                    {"6507012[9]@40=5", "AVSE_656500[9]@40 AVSE_657700@40"},
                    {"6507012[1]@40=1 6507012[99]@2=1 6507013@40=6",
                     "AVSE_656500[99]@2 AVSE_656500@40 AVSE_657707@2 AVSE_657707@40"}});
}

TEST(AvseRules, CheckOnlyTheChangedRowInAPartialCheck) {
    const Declaration unnamed = partnership().with("6507012[3]@2=5 6507012[4]@2=5 6507012[3]@40=5");
    // Row 4 and partner 40 lack a designation too, but are unchanged. Without the designation
    // among the changed fields, nothing is reported.
    EXPECT_EQ(summary(check(unnamed, {.changed = "6507011[3]@2 6507012[3]@2"})), "AVSE_656500[3]@2");
    EXPECT_EQ(summary(check(unnamed, {.changed = "6507012[3]@2"})), "");
}

}  // namespace
}  // namespace kalvo_77_2017::test
