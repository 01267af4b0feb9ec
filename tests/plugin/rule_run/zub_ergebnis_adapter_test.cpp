/*
 * Passes findings to the adapter as the rules would and checks the records that arrive in the
 * result collection. The adapter adds the ticket, the private number and the position from the
 * declaration and the metadata, and counts errors by kind. The adapters of a test write into the
 * same collection, so its records pile up across them.
 */
#include "plugin/rule_run/zub_ergebnis_adapter.h"

#include "tests/plugin/support/request_case.h"

namespace kalvo::zub2 {
namespace {

using ErgebnisAdapter = test::RequestTest;

TEST_F(ErgebnisAdapter, NamesTheFieldAndItsPosition) {
    const ZUBIdentifier field("/AVSE/Rows/asset", {2, 3}, 7);
    declaration.setPrivateKennnummer(field, "mine");
    ZubErgebnisAdapter(parameters, declaration, meta, results).addHinweis("Rule", "1", field, "Text");
    // The indices change places: of {2, 3} the second, 3, is the row and comes before the form
    // number 2.
    EXPECT_EQ(results.getHinweis(0), (ZubResultRecord{"T1", "asset", "3", "2", "7", "mine", "Rule", "1", "Text"}));

    // With no matching metadata the path takes the place of the short name. An index of -5 is kept
    // for the row but becomes 0 for the form. The temporaries live until the end of the statement,
    // so the call has to be part of it.
    ZubErgebnisAdapter(parameters, ZUBDaten(), *test::makeSmallForm(false), results)
        .addHinweis("", "", ZUBIdentifier("/AVSE/Rows/asset", {-5, -5}, subAreaMinusTwo), "");
    EXPECT_EQ(results.getHinweis(1), (ZubResultRecord{"", "/AVSE[0]/Rows[*]/asset[0]", "-5", "0", "-2"}));
}

TEST_F(ErgebnisAdapter, KeepsOneCopyOfTheTextsThatFindingsRepeat) {
    const ZUBIdentifier field("/AVSE/Rows/asset", {1, 1});
    const ZUBIdentifier other("/AVSE/Rows/asset", {1, 2});
    declaration.setPrivateKennnummer(field, "mine");
    declaration.setPrivateKennnummer(other, "yours");
    ZubErgebnisAdapter adapter(parameters, declaration, meta, results);
    // The other field comes in between, so sharing must work beyond the finding just before.
    for (const ZUBIdentifier& reported : {field, other, field}) {
        adapter.addHinweis("Rule", "1", reported, "Text");
    }
    EXPECT_EQ(results.getHinweis(1).privateKennnummer.view(), "yours");
    test::expectSharedTexts(results.getHinweis(0), results.getHinweis(2));
}

TEST_F(ErgebnisAdapter, CountsErrorsByKindAndAllowsTestNumbersInATestCase) {
    const ZUBIdentifier field("/EUER/Main/amount", {1, 1});
    parameters.testCase = true;
    ZubErgebnisAdapter adapter(parameters, declaration, meta, results);
    // In a test case this error is neither counted nor listed, while the hint with the same id
    // still counts.
    adapter.addFehler("", "testIDNummer", field, "", FehlerArt::WertFehler);
    adapter.addHinweis("", "testIDNummer", field, "");
    adapter.addFehler("", "omitted", field, "", FehlerArt::AuslassungsFehler);
    // A kind other than the two that are counted here is still listed.
    adapter.addFehler("", "other", field, "", FehlerArt{2});
    EXPECT_EQ(adapter.getAnzahl(FehlerArt::WertFehler), 0);
    EXPECT_EQ(adapter.getAnzahl(FehlerArt::AuslassungsFehler), 1);
    EXPECT_EQ(adapter.getAnzahlHinweise(), 1);

    parameters.testCase = false;
    ZubErgebnisAdapter(parameters, declaration, meta, results)
        .addFehler("", "testIDNummer", field, "", FehlerArt::WertFehler);
    // The id testIDNummer appears once, from the adapter used after the test case was switched
    // off.
    EXPECT_EQ(errorIds(), (test::Texts{"omitted", "other", "testIDNummer"}));
}

}  // namespace
}  // namespace kalvo::zub2
