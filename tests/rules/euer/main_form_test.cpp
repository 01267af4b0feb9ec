/*
 * Checks the rules of the main form by small changes to a minimal declaration that passes as it
 * stands. Each case gives the changes and the exact findings expected, so it also has to keep
 * every other rule quiet. For this, `totals` adds matching sums of income, of expenses and, as a
 * third value, of corrections, and some cases move an amount between two lines so that a sum stays
 * the same. Entries of a case override those of its base.
 */
#include <gtest/gtest.h>

#include "tests/rules/support/check.h"

namespace kalvo_77_2017::test {
namespace {

TEST(HeaderRules, CheckPeriodOrderKeyAndIdentificationNumbers) {
    // ordNrArt=O turns the rule on StNr round: without it an empty StNr is reported, with it a
    // filled one. The case that empties StNr leaves 6000026 out and gets Euer_600011 instead.
    expectFindings(minimalDeclaration(),
                   {
                       {"", ""},
                       {"AbsName=", "Vorsatzdaten_AbsName_Pflichtfeld_kalvo"},
                       {"Zeitraum=", "Vorsatzdaten_Zeitraum_Pflichtfeld"},
                       {"Zeitraum=2016", "Vorsatzdaten_Zeitraum_VZ"},
                       {"StNr=", "Vorsatzdaten_ordNrArt_Steuernummer"},
                       {"ordNrArt=O 6000026=9181081508155", "Vorsatzdaten_ordNrArt_NeuaufnahmeStNr"},
                       {"ordNrArt=O StNr=", "Euer_600011"},
                       {"IDEhefrau=86095742719", "Vorsatzdaten_IDEhefrau_nicht_erlaubt_kalvo"},
                   });
}

TEST(GeneralDetailsRules, CheckAddressBusinessAndLand) {
    // The value 01234 passes with its leading zero, while 8033 has only four digits. One address
    // field alone is reported.
    expectFindings(minimalDeclaration(), {
                                             {"6000023=Weg 6000024=01234 6000025=Ort", ""},
                                             {"6000023=Weg", "Euer_600013"},
                                             {"6000023=Weg 6000024=8033 6000025=Ort", "Euer_600014"},
                                             {"6000017=Muster", "Euer_600052"},
                                             {"6000016= 6000017=", "Euer_600035 Euer_600010"},
                                             {"6000502=1", "Euer_600043"},
                                         });
    // A complete sale: 5 at the opening, 5 disposed of, 0 left, and 5 carried to 6002401 and the
    // expenses. So only the value of 6000019 decides between the two cases.
    const std::string landSold =
        "6007011[3]=Acker 6007014[3]=5 6007015=5 6007020[3]=5 6007021=5 6007022[3]=0 6007023=0 6002401=5";
    expectFindings(minimalDeclaration().with(landSold + totals(0, 5)),
                   {{"6000019=1", ""}, {"6000019=2", "Euer_600051"}});
}

TEST(BusinessYearRules, CompareItsEndWithItsBeginAndWithToday) {
    // The begin has no year and is read as 02.07.2017, so an end on that day passes and one a day
    // earlier does not. 31.12.2016 and 01.01.2019 also break the bounds on the year. 01.09.2018 is
    // the last end accepted. The empty case leaves the begin without an end.
    expectFindings(minimalDeclaration().with("6000603=1 6000302=02.07."),
                   {
                       {"6000303=01.07.2018", ""},
                       {"6000303=02.07.2017", ""},
                       {"6000303=01.07.2017", "Euer_600025"},
                       {"6000303=30.06.2017", "Euer_600025"},
                       {"6000303=31.12.2016", "Euer_600023 Euer_600025"},
                       {"6000303=01.09.2018", ""},
                       {"6000303=02.09.2018", "Euer_600026"},
                       {"6000303=01.01.2019", "Euer_600023 Euer_600026"},
                       {"", "Euer_600022"},
                       {"6000302=", "Euer_600080"},
                       {"6000303=01.07.2018 6000603=2", "Euer_600081"},
                   });
}

TEST(LegalFormRules, ForbidEntriesByLegalForm) {
    // Zeros count as entries, so they are forbidden just as amounts are. Legal form 20 bars one of
    // the two fields' rules, 91 both, and 6007131 is barred for 31 but not for 20.
    expectFindings(minimalDeclaration(), {
                                             {"6003703=0 6006601=0", ""},
                                             {"6003703=0 6006601=0 6000602=20", "Euer_600075"},
                                             {"6003703=0 6006601=0 6000602=91", "Euer_600067 Euer_600075"},
                                             {"6007131[99]=Zimmer 6000602=31", "Euer_600077"},
                                             {"6007131[99]=Zimmer 6000602=20", ""},
                                         });
}

TEST(IncomeRules, CheckTheVatAndTheTotal) {
    // The second case moves one cent from the tax to the net amount: the sum stays 1069, but 68,99
    // falls below the bound that 69 still meets. With negative amounts, -190 is 19 percent of
    // -1000. An amount of 0 needs no tax. 6000201 requires 6000101 but is not added, as 9 and 7
    // give a total of 9.
    expectFindings(minimalDeclaration(), {
                                             {"6000401=1000 6000601=69" + totals(1069, 0), ""},
                                             {"6000401=1000,01 6000601=68,99" + totals(1069, 0), "Euer_600250"},
                                             {"6000401=-1000 6000601=-190" + totals(-1190, 0), ""},
                                             {"6000401=500" + totals(500, 0), "Euer_600240"},
                                             {"6000401=0", ""},
                                             {"6000301=0", "Euer_600232"},
                                             {"6000201=7", "Euer_600210"},
                                             {"6000101=9 6000201=7" + totals(9, 0), ""},
                                             {totals(5, 0), "Euer_600260"},
                                             {"6000501=4,99" + totals(5, 0), "Euer_600271"},
                                         });
}

TEST(ExpenseRules, SubtractTwoLinesAndIgnoreTheNonDeductibleColumn) {
    // 6003601 and 6002701 are subtracted: 1000 - 100 + 300 + 200 - 200 = 1200. The wrong total of
    // 1400 is what comes out if 6003601 is added. The 77 does not count, and alone it gives no
    // basis for a total, hence Euer_600604. The later cases limit 6001401 by the income in
    // 6000101: 10 against 9 is reported.
    const std::string lines = "6001601=1000 6003601=100 6005303=300 6005801=200 6002701=200 6004001=77";
    expectFindings(minimalDeclaration(), {
                                             {lines + totals(0, 1200), ""},
                                             {lines + totals(0, 1400), "Euer_600614"},
                                             {"6004001=77" + totals(0, 77), "Euer_600604"},
                                             {"6000101=9 6001401=9" + totals(9, 9), ""},
                                             {"6000101=9 6001401=10" + totals(9, 10), "Euer_600546"},
                                             {"6000101=-9 6001401=0" + totals(-9, 0), ""},
                                         });
}

TEST(ExpenseRules, WeighPrivateTravelAgainstTheCostsOfTravel) {
    // Starts with a space because it is appended to another entry. Its depreciation of 5 runs from
    // the row through 6007372 to 6002101, which makes the costs that 6000901 may not exceed: 5
    // passes, 6 does not.
    const std::string vehicle =
        " 6007311=Auto 6007326=01.01.2016 6007314=5 6007315=5 6007320=5 6007321=5 6007324=0 6007325=0 6007372=5 6002101=5";
    // 6002701 lowers the expenses, hence the total of -10. The next two cases offset it with
    // another line of 10 and so need no totals.
    expectFindings(minimalDeclaration(), {
                                             {"6002701=10" + totals(0, -10), "Euer_600577 Euer_600562 Euer_600564"},
                                             {"6002701=10 6005801=0 6004202=10", "Euer_600564"},
                                             {"6002701=10 6006003=10", ""},
                                             {"6000901=5" + vehicle + totals(5, 5), ""},
                                             {"6000901=6" + vehicle + totals(6, 5), "Euer_600576"},
                                         });
}

TEST(ExpenseRules, ReportNegativeDepreciationOutsideAgricultureRowByRow) {
    // Rows 5 and 9 give -1 and -2, hence -3 in the class, in 6007372 and in 6002101. Taking away a
    // negative amount raises the closing values to 1 and 2.
    const Declaration negative = minimalDeclaration().with(
        "6007351[5]=Kuh 6007360[5]=-1 6007364[5]=1 6007351[9]=Kalb 6007360[9]=-2 6007364[9]=2 6007361=-3 6007365=3 6007372=-3 6002101=-3" +
        totals(0, -3));
    // The same amount is reported for each row, for the class and for the carried line. The second
    // case only sets a business year from July to June, and all four findings go.
    expectFindings(negative,
                   {{"", "Euer_600083[5] Euer_600083[9] Euer_600084 Euer_600082"},
                    {"6000603=1 6000302=01.07. 6000303=30.06.2018", ""}},
                   {.regelart = Regelart::Fehler});
}

TEST(ProfitRules, CheckTheTablesOfCorrectionsRowByRow) {
    // 6007407 may be up to 40 percent of 6007406, with a cent of tolerance: 999,98 allows 399,992,
    // which 400 exceeds by 0,008, while 999,97 allows 399,988, which it exceeds by 0,012. So 399
    // passes in the row and only breaks the total of 400. 6007408 may not exceed 6007407. In the
    // last two cases 6004804 is subtracted and 6006703 added: 400 - 30 + 5 = 375, while 435 has
    // the wrong sign.
    expectFindings(
        minimalDeclaration().with("6007405[2]=Kran 6007406[2]=1000 6007407[2]=400 6007402=400" + totals(0, 0, 400)),
        {
            {"", ""},
            {"6007406[2]=999,98", ""},
            {"6007406[2]=999,97", "Euer_600674[2]"},
            {"6007408[2]=400", ""},
            {"6007408[2]=400,01", "Euer_600676[2]"},
            {"6007405[2]= 6007405[99]=Kran", "Euer_600673[2] Euer_600673[99]"},
            {"6007407[2]=399", "Euer_600675"},
            {"6007508[7]=1", "Euer_600687"},
            {"6003102=400" + totals(0, 400, 400), ""},
            {"6003102=401" + totals(0, 401, 400), "Euer_600573"},
            {"6006706[4]=-20", "Euer_600690[4] Euer_600692"},
            {"6004804=30 6006703=5" + totals(0, 0, 375), ""},
            {"6004804=30 6006703=5" + totals(0, 0, 435), "Euer_600648"},
        });
}

TEST(ProfitRules, CheckThePartialIncomeAndTheTaxableProfit) {
    // The correction is minus 40 percent of 6006902 and has to reach 6007202. A positive 40 is
    // reported, except under legal form 21.
    expectFindings(minimalDeclaration(),
                   {
                       {"6006902=100 6006903=-40 6007002=-40 6007202=-40", ""},
                       {"6006902=100 6006903=-40", "Euer_600644"},
                       {"6006902=100", "Euer_600646"},
                       {"6006902=100 6006903=40 6007002=40 6007202=40", "Euer_600658"},
                       {"6006902=100 6006903=40 6007002=40 6007202=40 6000602=21", ""},
                       {"6007102=3 6007202=3 6008503=3", ""},
                       {"6007102=3 6008503=0", "Euer_600645 Euer_600661"},
                       {"6007202=3 6008503=3", "Euer_600645_HW_Ergaenzung_kalvo Euer_600661_HW_Ergaenzung_kalvo"},
                       {"6007102=3 6007003=3 6008503=0", "Euer_600668 Euer_600669"},
                   });
}

TEST(InterestRules, AskForAnAdditionAboveTheAllowance) {
    // The amount is one cent above 2050, and the negative 6001601 cancels it, so the expenses stay
    // at zero. When the exact 2050 is tested, both lines change together for the same reason.
    expectFindings(minimalDeclaration().with("6004303=2050,01 6001601=-2050,01"),
                   {
                       {"", "Euer_600671"},
                       {"6004303=2050 6001601=-2050", ""},
                       {"6000602=20", ""},
                       {"6007102=0", "Euer_600068"},
                       {"6007003=0 6007004=Text", ""},
                       {"6007003=0 6007004=Text 6001001=3" + totals(3, 0), "Euer_600902"},
                       {"6007003=0 6007004=Text 6001001=3 6006601=2,99" + totals(3, 0), "Euer_600902"},
                       {"6007003=0 6007004=Text 6001001=3 6006601=3" + totals(3, 0), ""},
                   });
    // An entry in 6006103 asks for one in 6006701; the second case supplies it.
    expectFindings(minimalDeclaration().with("6006103=5" + totals(0, 5)), {{"", "Euer_600903"}, {"6006701=5", ""}});
}

TEST(ReserveRules, CheckBothColumnsAndTheCompensatingItem) {
    // Consistent in all columns. 6005402 may miss a fifth of 1000 by one cent: 199,99 passes,
    // 199,98 does not, although 6005902 fills both up to 200.
    const std::string item =
        "6000801=1000 6005401=1000 6006301=1000 6005201=1000 6005402=199,99 6005902=0,01 6006302=200 6001101=200";
    // 999 + 1 keeps the income at 1200, so that only the reserve itself is reported.
    expectFindings(minimalDeclaration().with(item + totals(1200, 1000)),
                   {
                       {"", ""},
                       {"6005402=199,98 6005902=0,02", "Euer_600873"},
                       {"6005402= 6005902=200", "Euer_600872"},
                       {"6005402= 6005902=", "Euer_600872 Euer_600884"},
                       {"6000801=999 6000501=1", "Euer_600874"},
                       {"6006901=1", "Euer_600875"},
                       {"6006301=", "Euer_604018 Euer_600859"},
                   });
    expectFindings(minimalDeclaration(), {{"6006320=Text", "Euer_600891"}});
}

TEST(CarryOverRules, TellAMissingEntryFromAMissingSourceAndAWrongAmount) {
    // Two classes with disposals of 3 and 2, both closing at 0, so that 6002401 has to gather 5
    // from more than one source.
    const std::string sold =
        "6007014=3 6007011=Acker 6007015=3 6007020=3 6007021=3 6007022=0 6007023=0 "
        "6007431=Anleihe 6007434=2 6007435=2 6007440=2 6007441=2 6007442=0 6007443=0";
    // The first two changes make up the difference in 6001601, which keeps the expenses at 5 and
    // leaves only the carried line at fault. An entry of 0 in 6002001 is reported because nothing
    // feeds it.
    expectFindings(minimalDeclaration().with(sold + " 6002401=5" + totals(0, 5)),
                   {
                       {"", ""},
                       {"6002401=3 6001601=2", "Euer_600657"},
                       {"6002401= 6001601=5", "Euer_607900"},
                       {"6002001=0", "Euer_607902"},
                       {"6005501=", "Euer_604029"},
                       {"6001201=", "Euer_600253 Euer_604028"},
                       {"6005601=-5", "Euer_600648 Euer_604040"},
                   });
}

TEST(Rules, PassOverFieldsWithFormalErrors) {
    // An unreadable amount silences the rules that need it. In the last case 6007302=1 differs
    // from the 2 in the first row, yet no sum is reported, since the second row cannot be read.
    expectFindings(
        minimalDeclaration(),
        {
            {"6001201=x", "formalePruefung"},
            {"6000101=5 6000501=x", "formalePruefung"},
            {"6007302=1 6007305=Kran 6007306=9 6007307=2 6007307[2]=x 6007305[2]=Bagger 6007306[2]=9" + totals(0, 0, 1),
             "formalePruefung[2]"},
        });
}

}  // namespace
}  // namespace kalvo_77_2017::test
