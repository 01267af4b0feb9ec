/*
 * Runs the chain of processing steps with a fake validator and looks at the errors, the enriched
 * fields and the transmission parameters it leaves behind. The callback onRun is called in the
 * middle of the chain, so it can tell what was done before the rules from what comes after them.
 * Errors found by checks let the chain go on, while a refusal such as an invalid recipient ends
 * it.
 */
#include "plugin/euer/euer_processing_steps.h"
#include "plugin/euer/short_name_key.h"
#include "plugin/steps/request_enrichments.h"
#include "plugin/steps/text_checks.h"
#include "tests/plugin/support/request_case.h"

namespace kalvo::euer {
namespace {

using enum HostResultCode;
using test::Texts;
using RuleRun = test::FakeValidator::Run;

TEST(ShortNameKey, TakesConsonantsThenVowelsFromTheEndThenX) {
    const std::pair<const char*, const char*> cases[] = {
        {"Bäckerei Huber GmbH", "BCKR"}, {"Müller & Söhne", "MLLR"}, {"Ei AG", "IEXX"},    {"Schulze", "YLZE"},
        {"Hagen Bau", "HNBU"},           {"S.-C h", "YXXX"},         {"Fonds 7ß", "XXXX"}, {"", "XXXX"},
    };
    for (const auto& [name, key] : cases) {
        EXPECT_EQ(ShortNameKey(name, 4), key) << name;
    }
}

class Pipeline : public test::RequestTest {
protected:
    HostResultCode process(const char* dataKind = "EUER") { return run(EUERProcessingSteps(validator, dataKind)); }
};

TEST_F(Pipeline, ChecksThenRunsTheRulesThenEnriches) {
    set("6000021", "X");
    set("6000026", "9181081508155");
    declaration.setCopyright("");
    declaration.setEmpfaenger("9198");
    declaration.addNotParsableUntersachbereich({"/AVSE/Rows/asset", {1, 1}}, "x");
    validator.onRun = [&](const RuleRun& run) {
        // At this point the tax office number is already filled in, but the tele number is not, as
        // it belongs to the steps after the rules.
        EXPECT_EQ((Texts{get("Bundesfinanzamtsnummer"), get("0100070")}), (Texts{"9198", "(none)"}));
        run.addError("rule");
    };
    EXPECT_EQ(process(), ErrorsFound);
    EXPECT_EQ(errorIds(), (Texts{"10441", "6", "keinUsbAngegeben", "10010", "rule"}));
    EXPECT_EQ(get("0100070").size(), 3U);
    // The number 9181 0 815 08155 loses its leading 9 and the 0 in fifth place.
    EXPECT_EQ(get("6000027"), "181/815/08155");
    EXPECT_EQ(parameters.recipient, "BY");
}

TEST_F(Pipeline, AddressesATakeOverToAFixedRecipient) {
    EXPECT_EQ(process("EUERDueKTX"), Success);
    EXPECT_EQ(parameters.recipientKind + ':' + parameters.recipient, "L:OP");

    const auto count = [&](const char* dataKind, const std::type_info& type) {
        return EUERProcessingSteps(validator, dataKind).countStepsOfType(type.name());
    };
    EXPECT_EQ(count("EUERDueKTX", typeid(zub2::AnreichernControlData)), 2);
    // The data kind is compared as a whole, so the name with the year gets none of these steps.
    EXPECT_EQ(count("EUERDueKTX_2017", typeid(zub2::AnreichernControlData)), 0);
    EXPECT_EQ(count("EUER", typeid(zub2::CheckNotEmpty)), 2);
}

TEST_F(Pipeline, RunsNothingBehindARefusal) {
    declaration.setEmpfaenger("1234");
    EXPECT_EQ(process(), InvalidRecipient);
    EXPECT_EQ(validator.runs, 0);
    EXPECT_EQ(parameters.recipient, "");
}

TEST_F(Pipeline, GivesANewCaseItsOrderKey) {
    declaration.setOrdNrArt("O");
    // The blanks must not reach the key. It is made of 9198, BCKR, 17 for 2017 and three
    // characters of tele number, 13 in all.
    declaration.setEmpfaenger(" 9198 ");
    set("6000017", "Bäckerei Huber GmbH");
    EXPECT_EQ(process(), Success);
    EXPECT_EQ(declaration.getStNr(), "9198BCKR17" + declaration.getTeleNummer());
}

TEST_F(Pipeline, RefusesANewCaseWithoutAYear) {
    declaration.setOrdNrArt("O");
    declaration.setZeitraum("");
    EXPECT_EQ(process(), InternalFailure);
    // The business is not named here either, so both gaps are reported before the length check
    // fails.
    EXPECT_EQ(host.errors(),
              (Texts{"Ordnungsmerkmal: Art des Betriebs nicht angegeben", "Ordnungsmerkmal: Zeitraum nicht angegeben",
                     "Ordnungsmerkmal ist nicht 13 Zeichen lang"}));
}

TEST(NoticeCondition, TellsTheRulesWhetherANoticeIsWanted) {
    for (const std::string bescheid : {"ja", "ja ", "nein", "vielleicht"}) {
        test::Case request;
        // Stays empty if the rules never run, and then equals neither true nor false below.
        std::optional<bool> wanted;
        request.declaration.setBescheid(bescheid);
        request.validator.onRun = [&](const RuleRun& run) {
            // Drops what the earlier steps logged, so that the error counted below for
            // "vielleicht" comes from here on.
            request.host.log.clear();
            wanted = run.conditions.at("Bescheid_gewuenscht")
                         ->evaluate(run.daten, zub2::ZUBIdentifier("", {1}), {}, {}, run.logger);
        };
        request.run(EUERProcessingSteps(request.validator, "EUER"));
        EXPECT_EQ(wanted, bescheid.starts_with("ja")) << bescheid;
        EXPECT_EQ(request.host.errors().size(), bescheid == "vielleicht" ? 1U : 0U) << bescheid;
    }
}

}  // namespace
}  // namespace kalvo::euer
