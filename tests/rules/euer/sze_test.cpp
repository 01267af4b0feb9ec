/*
 * Checks the annex that works out an addition to the profit from withdrawals and contributions,
 * and its agreement with the main form. Two bases that pass, one with an excess and one with a
 * shortfall, carry the whole computation. Each case disturbs a few steps and lists the rules that
 * notice.
 */
#include <gtest/gtest.h>

#include "tests/rules/support/check.h"

namespace kalvo_77_2017::test {
namespace {

/// A profit of 1000, withdrawals of 2100,55 and contributions of 100: 6 percent of the excess is 60,033.
Declaration withExcess() {
    // The excess is 2100,55 - 1000 - 100 = 1000,55. The limit in 6013801 is 3000 - 500 - 2050 =
    // 450, and 6013901 takes the smaller of it and 60,03. The profit becomes 1060,03.
    return minimalDeclaration()
        .with("6000101=4000 6004303=3000 6006601=2100,55 6006701=100" + totals(4000, 3000) +
              "6007102=60,03 6007202=1060,03")
        .with("6012403=1000 6012802=1000 6012501=2100,55 6012201=1000 6012301=100 6012601=1000,55 6012901=1000,55")
        .with("6013301=1000,55 6013401=60,03 6012202=3000 6012302=500 6013801=450 6013901=60,03");
}

/// A loss of 100 and contributions of 300, which leave a remainder of 200.
Declaration withShortfall() {
    // The remainder is 300 - 100 = 200. The limit stays at 0, as 100 - 2050 is negative.
    return minimalDeclaration()
        .with("6004303=100 6006701=300 6007102=0" + totals(0, 100))
        .with("6012403=-100 6012802=-100 6012201=0 6012301=300 6012601=-300 6012901=0 6013502=300 6013702=100")
        .with("6013201=200 6013202=200 6013301=-200 6013401=0 6012202=100 6013801=0 6013901=0");
}

TEST(SzeRules, FollowTheComputationOfAnExcess) {
    // With 900 in 6012302 the limit of 50 is right, but now lies below 60,03, so the result is
    // reported. With 501 the limit itself is wrong, since 449 would be due.
    expectFindings(withExcess(), {
                                     {"", ""},
                                     {"6013401=60,04", "Euer_606475 Euer_606437"},
                                     {"6012302=900 6013801=50", "Euer_606475"},
                                     {"6012302=501", "Euer_606457"},
                                     {"6012502=1", "Euer_606416"},
                                     {"6013001=1", "Euer_607430"},
                                     {"6012901=", "Euer_606429 Euer_606483"},
                                     {"6012601=", "Euer_606431 Euer_606484"},
                                     {"6013702=1000 6013201=-1000", "Euer_606422"},
                                 });
}

TEST(SzeRules, FollowTheComputationOfAShortfall) {
    expectFindings(withShortfall(), {
                                        {"", ""},
                                        {"6012201=1", "Euer_606433 Euer_606421"},
                                        {"6013502=", "Euer_606453 Euer_606487"},
                                        {"6013202=", "Euer_607430 Euer_607428"},
                                        {"6013602=5 6013802=5", "Euer_606499"},
                                    });
}

TEST(SzeRules, CompareTheAnnexWithTheMainForm) {
    // Where 6007102 is emptied, the profit drops to 1000 as well, which leaves only the comparison
    // with the annex to fail.
    expectFindings(withExcess(), {
                                     {"6006601=", "Euer_606601"},
                                     {"6006701=101", "Euer_606610"},
                                     {"6007102= 6007202=1000", "Euer_606473"},
                                     {"6007002=", "Euer_600641 Euer_606405 Euer_600645"},
                                     {"6012403= 6012702=1000", "Euer_606411"},
                                     {"6012202= 6012302=0 6013801=0", "Euer_606464 Euer_606475"},
                                     {"6000602=20 6006601= 6006701=", "Euer_600066 Euer_606601 Euer_606611"},
                                     {"6007004=Text", "Euer_600670 Euer_600668 Euer_600669"},
                                     {"6006902=1 6006903=-1 6006801=1001 6006703=1", "Euer_606412"},
                                 });
}

}  // namespace
}  // namespace kalvo_77_2017::test
