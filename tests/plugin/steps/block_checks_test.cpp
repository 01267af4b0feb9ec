/*
 * Runs the checks that look at a single declaration and compares the returned code with the error
 * records and log lines left behind. Most tests change the fixture's faultless declaration step by
 * step, and errors pile up in the shared results from run to run, so the expected lists cover the
 * whole test. The recipient check instead gets a fresh request for each row of its table.
 */
#include "plugin/steps/block_checks.h"

#include "tests/plugin/support/request_case.h"

namespace kalvo::zub2 {
namespace {

using enum HostResultCode;
using test::Texts;
using testing::ElementsAre;

using BlockChecks = test::RequestTest;

TEST_F(BlockChecks, WantTheSignatureFieldExactlyWhenAuthenticated) {
    // Each call overwrites the same field instance, so the four runs don't disturb each other. A
    // blank counts as not filled: " " is refused with 10442 when authenticated, and "X" with 10441
    // when not.
    const auto check = [&](bool authenticated, const char* value) {
        parameters.authenticated = authenticated;
        set("6000021", value);
        return run(CheckAuthentification(identifierOf("6000021", meta)));
    };
    EXPECT_EQ(check(true, "X"), Success);
    EXPECT_EQ(check(false, " "), Success);
    EXPECT_EQ(check(true, " "), ErrorsFound);
    EXPECT_EQ(check(false, "X"), ErrorsFound);
    EXPECT_THAT(errorIds(), ElementsAre("10442", "10441"));
}

TEST_F(BlockChecks, ReportEachFieldWithAnUnreadableSubArea) {
    EXPECT_EQ(run(CheckNotParsableUntersachbereiche()), Success);
    // The indices {1, 2} appear in the record as "2" followed by "1", but in the message as 1.2.
    // The sub-area "%1" must show up literally, so inserted text may not be taken for a
    // placeholder.
    const ZUBIdentifier field("/AVSE/Rows/asset", {1, 2});
    declaration.addNotParsableUntersachbereich(field, "%1");
    declaration.addNotParsableUntersachbereich(field, "abc");
    declaration.setPrivateKennnummer(field, "mine");
    EXPECT_EQ(run(CheckNotParsableUntersachbereiche()), ErrorsFound);
    ASSERT_EQ(results.getFehlerAnzahl(), 2U);
    EXPECT_EQ(results.getFehler(0),
              (ZubResultRecord{"T1", "asset", "2", "1", "%1", "mine", "formalePruefung", "keinUsbAngegeben",
                               "Für das Feld '$asset/1.2@%1$' wurde kein oder ein ungültiger USB angegeben."}));
    test::expectSharedTexts(results.getFehler(0), results.getFehler(1));
}

// The default tax number 9181081508155 starts with 9181, so recipient 9181 fits and 9198 gives
// 10010, though not for kind "O". An empty id skips the check altogether. An unknown or malformed
// office ends in InvalidRecipient, which also wins over the two errors recorded for the empty
// office.
TEST(CheckErklEmpfaenger, WantsTheKnownTaxOfficeOfTheTaxNumber) {
    const struct {
        const char* id;
        const char* recipient;
        const char* ordNrArt;
        HostResultCode code;
        Texts ids;
    } cases[] = {
        {" F ", " 9181 ", "S", Success, {}},      {"F", "9198", "S", ErrorsFound, {"10010"}},
        {"F", "9198", "O", Success, {}},          {"L", "BY", "S", ErrorsFound, {"10422"}},
        {"", "anything", "S", Success, {}},       {"F", "91a8", "O", InvalidRecipient, {}},
        {"F", "1234", "O", InvalidRecipient, {}}, {"F", "", "S", InvalidRecipient, {"10422", "10010"}},
    };
    for (const auto& [id, recipient, ordNrArt, code, ids] : cases) {
        test::Case request;
        request.declaration.setEmpfaengerId(id);
        request.declaration.setEmpfaenger(recipient);
        request.declaration.setOrdNrArt(ordNrArt);
        EXPECT_EQ(request.run(CheckErklEmpfaenger()), code) << id << recipient;
        EXPECT_EQ(request.errorIds(), ids) << id << recipient;
    }
}

TEST_F(BlockChecks, RefuseFieldsThatOnlyTheEnrichmentsMayFill) {
    // A field unknown to the form only causes a warning, and 6000026 may be delivered in several
    // instances.
    declaration.addWert(ZUBIdentifier("42", {1, 1}), "v");
    declaration.addWert(ZUBIdentifier("/EUER/Main/6000026", {1, 1}), "v");
    declaration.addWert(ZUBIdentifier("/EUER/Main/6000026", {1, 2}), "v");
    EXPECT_EQ(run(CheckEingefuegtKennzeichen(meta)), Success);
    EXPECT_THAT(host.warnings(), ElementsAre(testing::StartsWith("Unbekanntes Feld \"42\" - ")));

    // The sub-area makes this a different entry from the 6000027 set next, so the two count
    // separately and three errors result with the Bundesfinanzamtsnummer.
    declaration.addWert(ZUBIdentifier("/EUER/Main/6000027", {1, 1}, subAreaMinusTwo), "v");
    set("6000027", "v");
    set("Bundesfinanzamtsnummer", "v");
    EXPECT_EQ(run(CheckEingefuegtKennzeichen(meta)), InsertedFieldDelivered);
    ASSERT_EQ(host.errors().size(), 3U);
    EXPECT_EQ(host.errors()[0],
              R"(Nutzdaten enthalten das Feld "/EUER/Main/6000027" mit dem Eingefuegt-Kennzeichen "J" oder "P")");
}

}  // namespace
}  // namespace kalvo::zub2
