/*
 * Runs the step that calls the rules, with a fake validator whose callback inspects the run mode
 * or reports findings. The step chooses the kind of rules, the test date and the fields to check
 * from the parameters and settings, and turns the findings of the run into a result code. A bad
 * test date ends it before the validator is called. Validator exceptions become a code, and others
 * pass through.
 */
#include "plugin/rule_run/zub_validator.h"

#include <boost/date_time/posix_time/time_formatters.hpp>

#include "runtime/core/api/exceptions.h"
#include "runtime/fieldtypes/defdaten_steuernummer.h"
#include "sdk/plugin/setting_keys.h"
#include "tests/plugin/support/request_case.h"

namespace kalvo::zub2 {
namespace {

using enum HostResultCode;
using durvanrules_39_0::Regelart;
using test::Texts;
using RuleRun = test::FakeValidator::Run;

class RuleRunStep : public test::RequestTest {
protected:
    HostResultCode runRules() { return run(ZubValidator(validator, false)); }
};

TEST_F(RuleRunStep, AnswersByWhatThisRunFound) {
    // This error is older than the run, so it must not turn the first answer into ErrorsFound.
    results.addFehler({.fachlicheId = "earlier"});
    host.textSettings[iface::settings::testDate] = "";
    EXPECT_EQ(runRules(), Success);
    validator.onRun = [](const RuleRun& run) { run.addHint("1"); };
    EXPECT_EQ(runRules(), HintsFound);
    validator.onRun = [](const RuleRun& run) {
        run.addHint("2");
        run.addError("3");
        run.addError("4");
    };
    EXPECT_EQ(runRules(), ErrorsFound);
    EXPECT_EQ(errorIds(), (Texts{"earlier", "3", "4"}));
    // The log covers three runs: the first adds nothing, and the third names just its errors
    // although it also found a hint.
    EXPECT_EQ(host.logged(iface::LogLevel::Info),
              (Texts{"Es wurden 1 Hinweise gefunden", "Es wurden 2 Plausibilisierungsfehler gefunden"}));
}

TEST_F(RuleRunStep, RunsTheKindsOfRulesThatAreWanted) {
    const auto kind = [&](bool errors, bool hints) {
        // An empty value would mean that the validator was not called.
        std::optional<Regelart> seen;
        validator.onRun = [&](const RuleRun& run) { seen = run.mode.regelart; };
        parameters.errorsWanted = errors;
        parameters.hintsWanted = hints;
        runRules();
        return seen;
    };
    EXPECT_EQ(kind(true, true), Regelart::Alle);
    EXPECT_EQ(kind(false, true), Regelart::Hinweis);
    EXPECT_EQ(kind(true, false), Regelart::Fehler);
    // With neither kind wanted the rules still run, as for errors alone.
    EXPECT_EQ(kind(false, false), Regelart::Fehler);
}

TEST_F(RuleRunStep, UsesAReadableTestDateInATestCaseOnly) {
    std::string now;
    validator.onRun = [&](const RuleRun& run) { now = to_iso_string(run.mode.aktuellesDatumFuerTest); };
    const auto runAt = [&](const char* date) {
        host.textSettings[iface::settings::testDate] = date;
        return runRules();
    };
    // The date is readable, so the refusal is due to the real case alone.
    EXPECT_EQ(runAt("20171231235959"), TestDateInRealCase);
    parameters.testCase = true;
    // A year alone, a date without an hour, the 30th of February and plain words are all refused.
    for (const char* unreadable : {"2017", "20171231", "20170230120000", "yesterday noon"}) {
        EXPECT_EQ(runAt(unreadable), InvalidTestDate) << unreadable;
    }
    // Covers the five refusals so far, none of which may reach the rules.
    EXPECT_EQ(validator.runs, 0);
    EXPECT_EQ(runAt("20171231235959"), Success);
    EXPECT_EQ(now, "20171231T235959");
    // The hour is enough; minutes and seconds become zero, so the rules see 12:00:00.
    EXPECT_EQ(runAt("2018010112"), Success);
    EXPECT_EQ(now, "20180101T120000");
}

TEST_F(RuleRunStep, ChecksOnlyTheFirstPagesFieldsForAFirstPagePrint) {
    Texts changed;
    validator.onRun = [&](const RuleRun& run) {
        // A failed ASSERT leaves only the lambda, but it keeps a null list from being read.
        ASSERT_NE(run.changed, nullptr);
        for (const IIdentifier* field : *run.changed) {
            changed.push_back(getKurzText(*field));
        }
    };
    parameters.firstPagePrint = true;
    runRules();
    EXPECT_THAT(changed, testing::UnorderedElementsAre("0100070/0.0", "nested/0.0"));
}

TEST_F(RuleRunStep, TurnsOnlyAValidatorExceptionIntoACode) {
    validator.onRun = [](const RuleRun&) { throw durvanrules_39_0::ValidatorException("", "", "", "Grund"); };
    EXPECT_EQ(runRules(), InternalFailure);
    EXPECT_EQ(host.errors(), Texts{"Aufruf des Validators scheiterte: Grund"});
    // The step lets this one out, so its caller has to deal with it.
    validator.onRun = [](const RuleRun&) { throw std::runtime_error("other"); };
    EXPECT_THROW(runRules(), std::runtime_error);
}

TEST_F(RuleRunStep, ReportsAValueOfAContainerWhenAskedTo) {
    // The path names the group Main and not a field in it. The first index, 3, returns as the form
    // number in the record below.
    declaration.addWert(ZUBIdentifier("/EUER/Main", {3, 1}), "");
    EXPECT_EQ(runRules(), Success);
    validator.onRun = [](const RuleRun& run) { run.addHint("1"); };
    // With the flag set, the same value becomes an error. The rules run nevertheless, as their
    // hint shows.
    EXPECT_EQ(run(ZubValidator(validator, true)), ErrorsFound);
    EXPECT_EQ(results.getFehler(0), (ZubResultRecord{"T1", "Main/3.1", "", "3", "", "", "formalePruefung",
                                                     "kontextLeer", "Der Kontext 'Main/3.1' ist leer."}));
    EXPECT_EQ(results.getHinweis(0).nutzdatenticket, "T1");
}

TEST_F(RuleRunStep, HandsTheRulesTheHostsTaxNumberData) {
    validator.onRun = [](const RuleRun& run) {
        const auto& data = *run.mode.defdaten;
        EXPECT_EQ(data.getFormatierung(91).getStellenUnterscheidung(), 4);
        EXPECT_EQ(data.getPruefziffernverfahren(91, 9181, 815).getFaktoren().size(), 12U);
        EXPECT_EQ(data.getFinanzamtAdresse(9181).getOrt(), "Musterstadt");
        // An unknown tax office gives an empty address and no exception, so the rules have to ask
        // whether the number is known.
        EXPECT_EQ(data.getFinanzamtAdresse(2613).getOrt(), "");
        EXPECT_FALSE(data.isFinanzamtsnummerBekannt(2613));
    };
    runRules();
    // The checks above sit in the callback and would pass unnoticed if it were never called.
    EXPECT_EQ(validator.runs, 1);
}

}  // namespace
}  // namespace kalvo::zub2
