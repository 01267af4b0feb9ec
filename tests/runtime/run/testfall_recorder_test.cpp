/*
 * Checks the one-line XML record of a validation call that goes to the debug log. The tests set up
 * mode, conditions and findings in the fixture, let `write` build a recorder from them and compare
 * the logged lines. The last test makes reading and logging throw, which must not reach the
 * caller.
 */
#include "runtime/core/run/testfall_recorder.h"

#include <gmock/gmock.h>

#include "tests/runtime/support/sample_run.h"

namespace durvanrules_39_0::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class Testfall : public testing::Test {
protected:
    // The record is written only for a verbose logger; without this the expected lines would be
    // missing.
    Testfall() { run.logger.verbose = true; }

    void write(const IDaten& daten, ILogger& logger, bool fullCheck) const {
        TestfallRecorder{wrapper, daten, changed, run.conditions, run.modus, logger, run.meta(), fullCheck}.write();
    }

    SampleRun run;
    ErgebnisWrapper wrapper{run.sink};
    const RtExternalIdentifier fields[2] = {{"/B/<", {1, 2}, 3}, {"/A/F", {1, 1}}};
    // The braces list two pointers as elements; they are not the ends of a range. /A/F is written
    // first though it stands second in the array, so the set orders by identifier and not by
    // address.
    const IdentifierSet changed{fields, fields + 1};
};

TEST_F(Testfall, HoldsTheCallTheModeTheNamesAndTheFindings) {
    // Only the name of a condition is written, so it needs no value here.
    run.conditions["wanted"] = nullptr;
    run.modus.darstellung.setWert("DezimalTrenner", ".");
    run.modus.darstellung.setWert("WertWahr", "F", "ja");
    run.modus.pruefungsart = Pruefungsart::GesamtPruefungMitAbbruchBeiFormalenFehlern;
    run.modus.regelart = Regelart::Fehler;
    run.modus.aktuellesDatumFuerTest = boost::posix_time::ptime(boost::gregorian::date(2017, 3, 5));
    wrapper.addFehler("/A/R1", "1", fields[1], "<\"a\" & 'b'>", FehlerArt::WertFehler, {}, {}, {});
    wrapper.addHinweis("/A/R2", "2", fields[1], "c", FehlerArt::AuslassungsFehler, {}, {}, {});

    // The value must not turn up in the log; the record names the field alone.
    write(makeDaten(run.meta(), {{"asset", "secret", {1, 3}, 2}}), run.logger, false);
    EXPECT_THAT(run.findings(), ElementsAre("1 F[1,1]", "hint 2 F[1,1]"));
    EXPECT_THAT(
        run.logger.lines,
        ElementsAre(StartsWith("warn: Die DarstellungsInformation 'WertWahr' wurde fuer das Feld 'F' definiert."),
                    "debug: Validierungsergebnis (test_1_2017 1.0): "
                    R"(<Testfall aktiv="ja" nr="0" beschreibung="" methodName="check">)"
                    R"(<Feld name="/[]/A[1]/F[1]"/><Feld name="/[3]/B[1]/<[2]"/><ApplBed appl="wanted"/>)"
                    R"(<DarstellungsInfo DezimalTrenner="." WertWahr="ja" />)"
                    R"(<Modus pruefungsart="gesamtPruefungMitAbbruchBeiFormalenFehlern" regelart="FEHLER" )"
                    R"(aktuellesDatumFuerTest="05.03.2017"/>)"
                    R"(<Daten><Feld name="/[2]/Partner[1]/Data[]/asset[3]"/></Daten><Ergebnis>)"
                    R"(<Fehler name="/[]/A[1]/F[1]" meldungsart="Fehler" id="1" regel="/A/R1" kategory="WERT_FEHLER" )"
                    R"(fehlerText="&lt;&quot;a&quot; &amp; &apos;b&apos;&gt;"/>)"
                    R"(<Fehler name="/[]/A[1]/F[1]" meldungsart="Hinweis" id="2" regel="/A/R2" )"
                    R"(kategory="AUSLASSUNGS_FEHLER" fehlerText="c"/></Ergebnis></Testfall>)"));
}

TEST_F(Testfall, OfAFullCheckListsNoChangesAndIsWrittenOnlyForDebugging) {
    write(DatenImpl(), run.logger, true);
    EXPECT_THAT(run.logger.lines, ElementsAre(HasSubstr(R"(methodName="checkAll"><Modus )")));

    RecordingLogger quiet;
    write(DatenImpl(), quiet, true);
    EXPECT_THAT(quiet.lines, IsEmpty());
}

TEST_F(Testfall, NamesFieldsWhoseIndexesDoNotFitTheirPath) {
    // The bracket in front holds the number and stays empty without one. Missing indexes leave
    // empty brackets, and an index beyond the last segment gets a bracket without a name.
    EXPECT_EQ(feldNameText(RtExternalIdentifier("/A/B/C", {1, 2, 3})), "/[]/A[1]/B[2]/C[3]");
    EXPECT_EQ(feldNameText(RtExternalIdentifier("/A/B/C", {1})), "/[]/A[1]/B[]/C[]");
    EXPECT_EQ(feldNameText(RtExternalIdentifier("/A", {1, 2})), "/[]/A[1]/[2]");
    EXPECT_EQ(feldNameText(RtExternalIdentifier("", {}, 4)), "/[4]");
}

TEST_F(Testfall, NeverLetsAFailureOut) {
    struct Unreadable final : DatenImpl {
        // An int carries no message, so the expected line ends after the colon.
        std::unique_ptr<IDatenIterator> createIterator() const override { throw 1; }
    } const daten;
    write(daten, run.logger, true);
    EXPECT_THAT(run.logger.lines, ElementsAre("debug: Validierungsergebnis (test_1_2017 1.0): Beim Erstellen der "
                                              "Debug-Ausgabe fliegt folgende Exception: "));

    struct Unwritable final : RecordingLogger {
        void debug(const std::string& text) override {
            RecordingLogger::debug(text);
            throw 1;
        }
    } logger;
    logger.verbose = true;
    write(DatenImpl(), logger, true);
    // The record and then the report of its failure are each stored before the throw, which makes
    // two lines.
    EXPECT_EQ(logger.lines.size(), 2U);
}

}  // namespace
}  // namespace durvanrules_39_0::test
