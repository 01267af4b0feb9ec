/*
 * Drives whole validation runs, full and partial, and checks which findings, dispatched fields and
 * log lines result. A run does the formal check first and then, unless the mode or formal errors
 * stop it, calls the rule given by the test. `assetRule` is the worked example: it builds a range,
 * narrows it to the changed asset in a partial check, walks it and adds findings. Other tests
 * question the controller or the container search directly, to see what may be concluded from a
 * set of changes.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "runtime/core/rules/instance_tests.h"
#include "runtime/core/run/container_relevance.h"
#include "runtime/core/values/comparisons.h"
#include "tests/runtime/support/sample_run.h"
#include "tests/runtime/support/special_data_kinds.h"

namespace durvanrules_39_0::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using Controller = MainValidatorController;

class ValidationRun : public testing::Test {
protected:
    // A whole rule: no asset of a partner may stand in the relation `op` to that partner's share.
    SampleRun::Rules assetRule(Operator op) {
        return [this, op](Controller& controller) {
            controller.setCurrentRule("/Partner/Data/R4711", RuleKind::Error, true);
            const std::string_view formParts[] = {"Partner"};
            // The levels are partner, first index and row; the rows end at the largest index in
            // the data, but at 9 at the latest.
            IterationRange range({1, 1, 1}, {controller.getCheckContext().getMaxOccurrence(formParts), 1,
                                             std::min(controller.getMaxIndex(), 9)});
            // A false result of `restrict` ends the rule before any position is visited. `at`
            // throws if the asset is not among the dispatched fields, so a partial check with this
            // rule has to name a changed asset.
            if (controller.isPartialCheck() && !range.restrict(run.dispatched.at("/Partner/Data/asset").getIndexes())) {
                return;
            }
            const std::vector<TemplateRef> fields = run.fields({"asset@e@1@e", "share@e@1@1"});
            const auto condition = [&](const IterationState& p) {
                return holds(controller.allFilled(p, fields)) &&
                       holds(
                           compareNumbers(op, controller.getNumber(fields[0], p), controller.getNumber(fields[1], p)));
            };
            // The try block surrounds the whole walk and not a single position, so a failing
            // comparison ends the walk and yields one finding.
            try {
                controller.forEachPositionWhere(range, condition, [&](const IterationState& p) {
                    // A placeholder with .Wert becomes the value; the other stays a reference with
                    // its indexes filled in.
                    controller.addFinding("asset", p, "4711", "$asset@e@1@e$ übersteigt $share@e@1@1.Wert$.");
                });
            } catch (const std::runtime_error& error) {
                controller.addEvaluationError("asset", range.reportState(), "4711", error);
            }
        };
    }

    std::vector<std::string> dispatched() const {
        std::vector<std::string> fields;
        for (const auto& [path, id] : run.dispatched) {
            fields.push_back(describe(id));
        }
        return fields;
    }

    SampleRun run;
    const std::vector<Entry> entries = {
        {"asset", "20,00", {1, 2}, 30}, {"asset", "5,00", {1, 3}, 30},  {"asset", "90,00", {1, 1}, 40},
        {"asset", " 1", {1, 2}, 40},    {"asset", "60,00", {1, 7}, 40}, {"share", "10,00", {1, 1}, 30},
        {"share", "50,00", {1, 1}, 40},
    };
};

TEST_F(ValidationRun, AFullCheckReportsFormalErrorsAndThenWhatTheRulesFind) {
    run.checkAll(entries, assetRule(Operator::Greater));
    // Partner 30 has 20 above its share of 10, and 5 below it; partner 40 has 90 and 60 above 50,
    // while " 1" is already refused by the formal check. The rule's findings follow the walk,
    // partner before row.
    EXPECT_THAT(run.findings(), ElementsAre("fuehrendesBlank asset[1,2]@40", "4711 asset[1,2]@30", "4711 asset[1,1]@40",
                                            "4711 asset[1,7]@40"));
    EXPECT_EQ(run.lastText(), "$asset[1,7]@40$ übersteigt 50,00.");
}

TEST_F(ValidationRun, AFailureOfARuleIsOneFindingAtItsFirstPosition) {
    run.checkAll(entries, assetRule(Operator::DoesNotMatch));
    // The comparison throws at row 2 of partner 30, but the place is taken from the range and not
    // from the failing position, hence row 1.
    EXPECT_THAT(run.findings(), ElementsAre("fuehrendesBlank asset[1,2]@40", "4711 asset[1,1]@30"));
    EXPECT_EQ(run.lastText(),
              "Es trat ein Fehler beim Auswerten der Datenprüfung auf: Fehlerhafte Codeerzeugung: Unbekannter "
              "Vergleichsoperator <12>");
}

TEST_F(ValidationRun, APartialCheckSeesOnlyTheChangedFields) {
    const Entry asset{"asset", "", {1, 7}, 40};
    // With the share changed for all partners the rule can read both fields. In the next run only
    // the asset is named, so the share does not count as filled and the rule stays silent.
    run.check(entries, {asset, {"share", "", {1, 1}, anyIndex}}, assetRule(Operator::Greater));
    EXPECT_THAT(run.findings(), ElementsAre("4711 asset[1,7]@40"));

    run.check(entries, {asset}, assetRule(Operator::Greater));
    EXPECT_THAT(run.findings(), IsEmpty());

    // Total is not among the changed fields, so its bad value goes unreported, yet the entry with
    // the wrong number of indexes is still a finding.
    run.check({{"total", "bad"}, {"total", "bad", {1}}}, {{"name"}, {"/Nothing"}});
    EXPECT_THAT(run.findings(), ElementsAre("falscheAnzahlIndices total[1]", "feldUnbekannt Nothing[0,0]"));
    EXPECT_THAT(run.logger.lines,
                Contains("info: Ende der formalen Ueberpruefung fuer relevante Felder - 2 Fehler gefunden."));
}

TEST_F(ValidationRun, ChangedInstancesAreMergedAndContainersExpanded) {
    run.check(entries,
              {{"asset", "", {1, 2}, 30}, {"asset", "", {1, 2}, 40}, {"price", "", {1, 1}}, {"price", "", {1, 2}}});
    // Changes that differ in a level are merged to 0 there: partners 30 and 40, and price rows 1
    // and 2.
    EXPECT_THAT(dispatched(), ElementsAre("price[1,0]", "asset[1,2]@0"));

    run.check(entries, {{"/Partner", "", {1}, 40}});
    // The container stands for its fields, with the row left open. The single changed partner is
    // counted as number 1, not 40.
    EXPECT_THAT(dispatched(), ElementsAre("asset[1,0]@1", "partner[1,0]@1", "share[1,0]@1"));
}

TEST_F(ValidationRun, WithoutUsableChangesAllValuesAreCheckedAndNothingIsDispatched) {
    // None of these can be placed: two have no indexes and one has 40. They are ignored without a
    // finding, and the formal check covers all values instead.
    run.check(entries, {{"name", "", {}}, {"total", "", Indexes(40, 1)}, {"/Main", "", {}}});
    EXPECT_THAT(run.findings(), ElementsAre("fuehrendesBlank asset[1,2]@40"));
    EXPECT_THAT(dispatched(), IsEmpty());
}

TEST_F(ValidationRun, APartialCheckSumsOnlyWhatItHasSeenWhole) {
    const auto expectSum = [&](const Entry& changed, std::string_view field, std::string_view sum) {
        run.check(entries, {changed}, [&](Controller& controller) {
            EXPECT_EQ(describe(controller.summe(at(1), run.fields({field}))), sum) << field;
        });
    };
    // This is 20 + 5 of partner 30; position 1 again means the one changed partner.
    expectSum({"asset", "", {1, anyIndex}, 30}, "asset@e@1@1-9", "25+-");
    expectSum({"share", "", {1, 1}, anyIndex}, "share@1-99@1@1", "60+-");
    expectSum({"share", "", {1, 1}, 30}, "share@1-99@1@1", "undefined");
    run.check({{"price", "1,00"}}, {{"price"}}, [&](Controller& controller) {
        EXPECT_EQ(describe(controller.summe(at(), run.fields({"price@-2@1@1-9"}))), "undefined");
    });
}

TEST_F(ValidationRun, APartialCheckCountsOverSubAreasOnlyIfItCoversThemAll) {
    for (const auto& [subArea, count] : {std::pair(anyIndex, "2+"), std::pair(30, "undefined")}) {
        std::string counted;
        run.check(entries, {{"share", "", {1, 1}, subArea}}, [&](Controller& controller) {
            // Stored here and compared after the run, so a callback that was not called fails the
            // test too.
            counted = describe(countFilled(controller, at(), run.fields({"share@1-99@1@1"})));
        });
        EXPECT_EQ(counted, count);
    }
}

TEST(ContainerRelevance, AnInstanceIsWholeWhenAllItsFieldsAndChildrenAre) {
    const SampleRun run(makeNestedDataKind());
    const auto whole = [&](const std::vector<std::pair<std::string, Indexes>>& changed) {
        std::set<RtInternalIdentifier> fields;
        for (const auto& [name, indexes] : changed) {
            fields.emplace(name, indexes, noLevel);
        }
        std::vector<std::string> instances;
        for (const auto& [path, patterns] : whollyChangedContainers(fields, run.meta())) {
            for (const RtInternalIdentifier& pattern : patterns) {
                instances.push_back(describe(pattern));
            }
        }
        return instances;
    };
    EXPECT_THAT(whole({{"text", {1, 1, 1}}, {"author", {1, 2, 1}}}), IsEmpty());
    EXPECT_THAT(whole({{"text", {1, 1, 1}}, {"author", {1, 1, 1}}, {"text", {1, 2, 1}}}), ElementsAre("Note[1,1]"));
    // Index 0 covers all instances of text, so the author alone decides, which leaves Note 2.
    EXPECT_THAT(whole({{"text", {1, 0, 1}}, {"author", {1, 2, 1}}}), ElementsAre("Note[1,2]"));
    // Authors in notes 1 and 2 together count as all notes, which completes Note[1,0]. The order
    // is whole once its notes, its lines and its own fields are.
    EXPECT_THAT(whole({{"text", {1, 0, 1}},
                       {"author", {1, 1, 1}},
                       {"author", {1, 2, 1}},
                       {"code", {1, 0, 1}},
                       {"cost", {1, 0, 1}},
                       {"person", {1, 1}},
                       {"wanted", {1, 1}}}),
                ElementsAre("Order[1]", "Line[1,0]", "Note[1,0]"));
}

TEST(ContainerRelevance, OnlyAWholeInstanceCanBeCalledEmpty) {
    SampleRun run(makeNestedDataKind());
    run.check({}, {{"/Order/Note", "", {1, 1}}, {"text", "", {1, 2, 1}}}, [&](Controller& controller) {
        // Note 1 was named as a container and is wholly changed; for note 2 only the text is, and
        // the author not covered by the changes rules out the answer.
        EXPECT_EQ(controller.noneFilled(at(), run.fields({"/Order/Note@-2@1@1"})), TriState::HoldsUncertainly);
        EXPECT_EQ(controller.noneFilled(at(), run.fields({"/Order/Note@-2@1@2"})), TriState::Fails);
    });
}

TEST(ValidationMode, DecidesWhetherFormalErrorsStopTheRules) {
    const Entry testNumber{"idNumber", "02476291358"};
    SampleRun run(makeRareFormatsDataKind());
    run.modus.pruefungsart = Pruefungsart::GesamtPruefungMitAbbruchBeiFormalenFehlern;
    run.checkAll({testNumber}, [](Controller& controller) {
        EXPECT_EQ(controller.getString({"idNumber", {1, 1}, noLevel}).text(), "02476291358");
    });
    // This finding does not stop the rules, unlike the empty memo in the next run, and the number
    // stays readable.
    EXPECT_THAT(run.findings(), ElementsAre("testIDNummer idNumber[1,1]"));

    run.checkAll({testNumber, {"memo", ""}});
    EXPECT_FALSE(run.rulesRan);
    EXPECT_EQ(run.logger.lines.back(), "info: Ende der Plausibilitaetspruefung, da Fehlern in der formalen Pruefung");

    run.modus.pruefungsart = Pruefungsart::NurFormalOhnePflichtFeldPruefung;
    run.check({}, {{"memo"}});
    EXPECT_FALSE(run.rulesRan);
    EXPECT_EQ(run.logger.lines.back(), "info: Ende der Plausibilitaetspruefung, da nur formale Pruefung.");
}

TEST_F(ValidationRun, TracesItsStepsOnlyWhenAsked) {
    run.checkAll({{"name", "Eva"}}, assetRule(Operator::Greater));
    EXPECT_THAT(run.logger.lines, ElementsAre("info: Starte alleRegeln"));

    run.logger.verbose = true;
    run.checkAll({{"name", "Eva"}});
    // The list is complete, so the lines of the first run must be gone by now. Addresses and
    // durations vary and are matched by pattern.
    EXPECT_THAT(
        run.logger.lines,
        ElementsAre("debug: Starte die formale Pruefung",
                    MatchesRegex("trace: Neuer FeldWerteIteratorWrapper fuer iterator @0x[0-9a-f]+"),
                    MatchesRegex("trace: Aktuelles Element des FeldWerteIterators @.+ liefert <.+>."),
                    "trace: Field == name[1,1]", MatchesRegex("trace: FeldWerteIterator @.+ wird weitergeschaltet."),
                    MatchesRegex("trace: Die formale Pruefung benoetigt : [0-9]+ microsec"), "info: Starte alleRegeln",
                    MatchesRegex("trace: Die Validierung der neuen Schnittstelle benoetigt : [0-9]+ microsec")));
}

}  // namespace
}  // namespace durvanrules_39_0::test
