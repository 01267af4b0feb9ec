/*
 * Tests what surrounds the rules: the properties the validator answers, the content of a finding,
 * and what happens to findings, log and exceptions when something fails. Most tests change a
 * minimal declaration, run check and inspect the result. To provoke failures, FailingSink throws
 * out of the reporting call while incompleteRows supplies enough errors to reach that point. A
 * std::runtime_error ends one rule and becomes a finding, while other exceptions end the run and
 * reach the caller.
 */
#include "rules/frame/validator.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

#include <gmock/gmock.h>

#include "runtime/core/api/meta_datenart.h"
#include "tests/rules/support/check.h"
#include "tests/runtime/support/recording_logger.h"

namespace kalvo_77_2017::test {
namespace {

using durvanrules_39_0::test::RecordingLogger;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StrEq;
using testing::ThrowsMessage;
using Kind = durvanrules_39_0::ErgebnisFacade::Kind;

// Expects exactly one finding and hands it over for closer inspection. With none, at(0) throws and
// ends the test; with several, the expectation has already failed and lists them, and the first is
// returned.
Finding onlyFinding(const std::string& changes, const CheckOptions& options = {}) {
    const std::vector<Finding> findings = check(minimalDeclaration().with(changes), options);
    EXPECT_EQ(findings.size(), 1u) << summary(findings);
    return findings.at(0);
}

/// Throws in place of taking the second error, and takes all others.
template <typename Failure>
class FailingSink : public durvanrules_39_0::ErgebnisFacade {
public:
    using IdentifierSet = durvanrules_39_0::IdentifierSet;

    explicit FailingSink(Failure failure) : failure_(std::move(failure)) {}

    void addFehler(const std::string& rule, const std::string& id, const durvanrules_39_0::IIdentifier& field,
                   const std::string& text, durvanrules_39_0::FehlerArt art, const IdentifierSet& referenced,
                   const IdentifierSet& further, const IdentifierSet& unresolved) override {
        // Counts attempts, not recorded errors: the second is lost because the throw comes before
        // the base call, while the third and later ones are recorded again.
        if (++errors_ == 2) {
            throw Failure(failure_);
        }
        ErgebnisFacade::addFehler(rule, id, field, text, art, referenced, further, unresolved);
    }

private:
    Failure failure_;
    int errors_ = 0;
};

/// Euer_600690 reports rows 2, 3 and 5, and Euer_600692 follows.
Declaration incompleteRows() {
    return minimalDeclaration().with("6006705[2]=Forderung 6006705[3]=Schuld 6006705[5]=Ware");
}

TEST(Validator, AnswersThePropertiesOfTheDataKind) {
    // The any_cast calls also fix the stored type, since a cast to another type throws; a plain
    // char for Dezimaltrenner must not become a string, for example.
    const ZVValidator_kalvo_77_2017 validator;
    EXPECT_EQ(boost::any_cast<std::string>(validator.getWert("VZ")), "2017");
    EXPECT_EQ(boost::any_cast<std::string>(validator.getWert("ZVVersion")), "39.1.1");
    EXPECT_EQ(boost::any_cast<std::string>(validator.getWert("BranchUrsprung")), "");
    // An empty any, unlike BranchUrsprung above, which holds a string of length zero.
    EXPECT_TRUE(validator.getWert("AppVersion").empty());
    EXPECT_EQ(boost::any_cast<char>(validator.getWert("Dezimaltrenner")), ',');
    EXPECT_EQ(boost::any_cast<std::int32_t>(validator.getWert("MaxAnzahlUSB")), 500);
    EXPECT_TRUE(boost::any_cast<bool>(validator.getWert("VZbasiert")));
    EXPECT_THAT([&] { validator.getWert("MetaFeld"); },
                ThrowsMessage<std::runtime_error>(StrEq("Der Schlüssel wird nicht unterstützt!")));
    EXPECT_EQ(validator.getMetaDatenartVZApp()->getName(), "kalvo_77_2017_39.1.1");
}

TEST(Validator, ReportsPathNumberFieldAndMessage) {
    // The position comes back in parts: the row of 6307405[3]@7 is the last index, 3, and the
    // partner is the number, 7.
    const Finding row = onlyFinding(minimalSe(7) + "6307402@7=0 6307405[3]@7=Kran");
    EXPECT_EQ(row.kind, Kind::Fehler);
    EXPECT_EQ(row.regelName, "/SE/SE_Gewinnermittlung_Sonderbetriebsausgaben/SE_630673");
    EXPECT_EQ(row.id, "630673");
    EXPECT_EQ(row.feld.getPath(), "/SE/SE_Gewinnermittlung_Sonderbetriebsausgaben/6307405");
    EXPECT_THAT(row.feld.getIndexes(), ElementsAre(1, 3));
    EXPECT_EQ(row.feld.getNumber(), 7);
    EXPECT_THAT(row.text, HasSubstr("Satz 1 EStG aus 2015 müssen gemeinsam"));

    const Finding hint = onlyFinding("6008503=1");
    EXPECT_EQ(hint.kind, Kind::Hinweis);
    EXPECT_EQ(hint.id, "600660");
    EXPECT_EQ(onlyFinding("6007202=1").id, "600645");

    const Finding header = onlyFinding("AbsName=");
    EXPECT_EQ(header.id, "10100");
    EXPECT_THAT(header.text, testing::MatchesRegex(
                                 R"(Der Absendername muss im Feld \$.*Vorsatzdat.*AbsName\[1\]\$ angegeben werden\.)"));
}

TEST(Validator, AsksTheApplicationConditionAndReportsItsLackAsAFinding) {
    EXPECT_THAT(onlyFinding("", {.noticeWanted = true}).text, HasSubstr("keine Bescheidabholung"));

    // With nullopt the condition has no answer at all. Euer_600044 turns this into a finding of
    // its own, and Euer_600079, caused by the blank 6000604, shows that the run goes on.
    const std::vector<Finding> findings = check(minimalDeclaration().with("6000604="), {.noticeWanted = std::nullopt});
    ASSERT_EQ(summary(findings), "Euer_600044 Euer_600079");
    EXPECT_EQ(
        findings[0].text,
        "Es trat ein Fehler beim Auswerten der Datenprüfung auf: Applikationsbedingung 'Bescheid_gewuenscht' für Regel '/EUER/Signatur/Euer_600044' fehlt");
}

TEST(Validator, EndsOnlyTheRuleThatFailsAmidItsRows) {
    FailingSink sink(std::runtime_error("kein Platz"));
    const std::vector<Finding> findings = check(incompleteRows(), {.sink = &sink});
    // Row 2 is recorded, the report of row 3 throws, and row 5 is not reached. The failure itself
    // then arrives as a finding without a row, and Euer_600692 runs as usual.
    ASSERT_EQ(summary(findings), "Euer_600690[2] Euer_600690 Euer_600692");
    EXPECT_EQ(findings[1].id, "600690");
    EXPECT_EQ(findings[1].text, "Es trat ein Fehler beim Auswerten der Datenprüfung auf: kein Platz");
}

TEST(Validator, EndsTheRunAtAnyOtherException) {
    // std::logic_error does not derive from std::runtime_error, so it is not turned into a
    // finding. As check returns nothing here, the findings so far are read from the sink.
    FailingSink standard(std::logic_error("falsch"));
    EXPECT_THROW(check(incompleteRows(), {.sink = &standard}), std::logic_error);
    EXPECT_EQ(summary(standard.getErgebnisse()), "Euer_600690[2]");

    // Not derived from std::exception, so there is no message to log and the fixed text about an
    // unknown exception appears instead.
    struct Foreign {};
    FailingSink foreign(Foreign{});
    RecordingLogger logger;
    EXPECT_THROW(check(incompleteRows(), {.logger = &logger, .sink = &foreign}), Foreign);
    EXPECT_THAT(logger.textsAt("error"), ElementsAre("Unbekannte exception in Validator_kalvo_77_2017::checkAll()."));
}

TEST(Validator, RecordsTheRunWhenDebuggingAndStillReports) {
    RecordingLogger logger;
    logger.verbose = true;
    EXPECT_EQ(onlyFinding("6000604=", {.logger = &logger}).id, "600079");
    // Times(1) demands that a single debug text holds the closing tag, the operation and the
    // finding together.
    EXPECT_THAT(logger.textsAt("debug"),
                Contains(AllOf(HasSubstr("</Testfall>"), HasSubstr("checkAll"), HasSubstr("600079"))).Times(1));
}

TEST(Validator, LogsAFailedRunRecordsItAndThrowsOn) {
    for (const bool partial : {false, true}) {
        RecordingLogger logger;
        logger.verbose = true;
        // The value 5 makes the run fail with a message of its own, in the full and in the partial
        // check; the log must name the operation concerned, and the debug record must be written
        // despite the failure.
        CheckOptions options{.regelart = Regelart{5}, .logger = &logger};
        if (partial) {
            options.changed = "6000017";
        }
        EXPECT_THAT([&] { check(minimalDeclaration(), options); },
                    ThrowsMessage<std::runtime_error>(StrEq("Regelart 5 wird nicht unterstuetzt.")));
        const std::string operation = partial ? "check" : "checkAll";
        EXPECT_THAT(logger.textsAt("error"), ElementsAre("Unerwarteter Fehler in Validator_kalvo_77_2017::" +
                                                         operation + "(): Regelart 5 wird nicht unterstuetzt."));
        EXPECT_THAT(logger.textsAt("debug"), Contains(HasSubstr("</Testfall>")));
    }
}

}  // namespace
}  // namespace kalvo_77_2017::test
