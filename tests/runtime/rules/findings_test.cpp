/*
 * Tests how a rule's message becomes a finding and how application conditions are called. The
 * placeholder tests give message texts and a position to replacePlaceholders and compare the
 * result. The findings tests set a current rule on the controller, add findings and then look at
 * what reached the sink and the logger. The last tests register the fixture itself as an
 * application condition, so that they can record its arguments and choose its answer or exception.
 * SampleRun supplies the data and the controller to nearly all of them.
 */
#include <gmock/gmock.h>

#include "runtime/core/api/exceptions.h"
#include "runtime/core/formats/darstellungs_information_intern.h"
#include "runtime/core/rules/placeholders.h"
#include "tests/runtime/support/sample_run.h"
#include "tests/runtime/support/special_data_kinds.h"

namespace durvanrules_39_0::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::ThrowsMessage;
using Controller = MainValidatorController;
using Texts = std::vector<std::string>;

Texts describeAll(const IdentifierSet& fields) {
    Texts texts;
    // Sorting gives a fixed order, which the ElementsAre comparisons rely on. The identifiers are
    // only read here and stay with their owner.
    for (const IIdentifier* field : sortedIdentifiers(fields)) {
        texts.push_back(describe(field->getName(), field->getIndexes(), field->getNumber()));
    }
    return texts;
}

TEST(Placeholders, NameFieldsValuesAndThePosition) {
    // The position is index 1, row 4, with running number 1 standing for the real number 70. An
    // "e" takes its part from the position, so asset@e@e@e becomes asset[1,4]@70, while a range
    // such as 2-9 is named by its first row. A missing number shows as 0,00 and a missing text as
    // nothing. Level arithmetic stops at zero: with row 4, $#1-3$ gives 1 and $#1-5$ gives 0.
    const std::pair<const char*, const char*> cases[] = {
        {"costs 5 $$.", "costs 5 $."},
        {"in $ asset@e@e@e $ and $name@-2@1@1", "in $asset[1,4]@70$ and $name[1,1]$"},
        {"$price@-2@1@2-9$", "$price[1,2]$"},
        {"$asset@e@e@e.Wert$ $total@-2@1@1.Wert$ <$name@-2@1@1.Wert$>", "12,50 0,00 <>"},
        {"$colour@-2@1@1->Ton$ <$colour@-2@1@1->Glanz$>", "kalt <>"},
        {"$#0$ $#1$ $#1+1$ $#1-3$ $#1-5$ $#asset@e@e@e$", "1 4 5 1 0 4"},
        {"$#Usb$", "70"},
        {"$#LfdNr.AnlageNBez$", "steuerpflichtige Person/Ehemann/Person A"},
    };
    SampleRun().checkAll({{"asset", "12,50", {1, 4}, 70}, {"colour", "g"}}, [&](Controller& controller) {
        for (const auto& [message, text] : cases) {
            EXPECT_EQ(replacePlaceholders(message, at(1, 1, 4), controller, true), text);
        }
        // With false as the last argument the running number 1 is shown instead of the real number
        // 70.
        EXPECT_EQ(replacePlaceholders("$asset@e@e@e$", at(1, 1, 4), controller, false), "$asset[1,4]@1$");
        EXPECT_EQ(replacePlaceholders("$#LfdNr.AnlageNBez$", at(1, 2), controller, true), "Ehefrau/Person B");
        EXPECT_THROW(replacePlaceholders("$#2$", at(), controller, true), std::out_of_range);
    });
}

TEST(Placeholders, ShowSemanticKeys) {
    SampleRun run(makeNestedDataKind());
    run.modus.darstellung.setWert(DarstellungsInformation::konvertiereEnumerationen, "j");
    run.checkAll({{"person", "Bert"}, {"code", "10", {1, 3, 1}}}, [&](Controller& controller) {
        constexpr std::string_view person = "$index(person).Wert$ $index(person)->Rolle$";
        EXPECT_EQ(replacePlaceholders(person, at(), controller, true), "Bert Partner");
        // The position carries the text "A" as its key, so Anna is found although the data hold
        // Bert.
        EXPECT_EQ(replacePlaceholders(person, IterationState({noLevel, textLevel}, "A"), controller, true),
                  "Anna Käufer");
        EXPECT_EQ(
            replacePlaceholders(R"($#/Order/Line@-2@1@-4#"10"$ $#/Order/Line@-2@1@-4#"11"$)", at(), controller, true),
            "3 ?");
    });
}

TEST(Findings, GoToTheSinkAsTheRuleSaysAndAreTraced) {
    SampleRun run;
    run.logger.verbose = true;
    // "asset" itself stays empty; the number 70 in the first finding comes from "share", the one
    // filled field.
    run.checkAll({{"share", "1,00", {1, 1}, 70}}, [](Controller& controller) {
        controller.setCurrentRule("/Partner/R1", RuleKind::Error, true);
        controller.addFinding("asset", at(1, 1, 4), "11", "first");
        // The last argument decides which number the finding carries: true gave the real 70 for
        // R1, false leaves the running number 1 for R2.
        controller.setCurrentRule("/Partner/R2", RuleKind::Hint, false);
        controller.addFinding("asset", at(1, 1, 5), "12", "row $#1$");
        controller.logRuleDuration("R2", 0, controller.startRuleTimer());
    });
    EXPECT_THAT(run.findings(), ElementsAre("11 asset[1,4]@70", "hint 12 asset[1,5]@1"));
    const ErgebnisFacade::Finding& hint = run.sink.getErgebnisse().back();
    EXPECT_EQ(hint.regelName + ' ' + hint.feld.getPath() + ' ' + hint.text, "/Partner/R2 /Partner/Data/asset row 5");
    EXPECT_EQ(hint.art, FehlerArt::WertFehler);
    EXPECT_THAT(run.logger.lines,
                IsSupersetOf({"trace: Regel '/Partner/R1' wird geprueft.", "debug: Fuege Fehler ein",
                              "info: Regel '/Partner/R1' feuert fuer 'asset[1,4]@70'", "debug: Fuege Hinweis ein"}));
    // The measured time differs from run to run, so only the shape of the line is compared.
    EXPECT_THAT(run.logger.lines, Contains(testing::MatchesRegex(R"(trace: R2\(0\): [0-9]+ microsec)")));
}

TEST(Findings, CarryTheFieldsThatTheirRuleRefersTo) {
    // This sink turns the identifier sets into texts during the call, so the test holds no
    // pointers once addFehler has returned.
    struct Sink final : ErgebnisFacade {
        void addFehler(const std::string&, const std::string&, const IIdentifier&, const std::string&, FehlerArt,
                       const IdentifierSet& referencedFields, const IdentifierSet&,
                       const IdentifierSet& unresolvedFields) override {
            referenced = describeAll(referencedFields);
            unresolved = describeAll(unresolvedFields);
        }
        Texts referenced;
        Texts unresolved;
    } sink;
    SampleRun run(makeNestedDataKind());
    const DarstellungsInformationIntern darstellung(',', {}, 2017);
    const DatenImpl daten;
    // The context is built by hand because the controller must report to the local sink rather
    // than to the one in SampleRun. The data are left empty, so the rule finds no values.
    CheckContext context(run.meta(), run.modus, darstellung);
    context.setDaten(daten);
    const ValidationLogger logger(run.logger);

    Controller controller(sink, context, logger);
    controller.setCurrentRule("/Order/R1", RuleKind::Error, true);
    controller.addFinding("wanted", at(noLevel, 2), "1", "");
    // A field that could not be resolved is listed among the referenced fields as well: "cost" is
    // in both lists, "wanted" only in the first.
    EXPECT_THAT(sink.referenced, ElementsAre("cost[2,-5,1]", "wanted[2,1]"));
    EXPECT_THAT(sink.unresolved, ElementsAre("cost[2,-5,1]"));
}

TEST(Findings, AnErrorTextWithADollarSignIsReportedAsItIs) {
    SampleRun run;
    // These texts look like placeholders but come from an exception. Replacing them would change
    // the message or throw in turn, as $#2$ does above with std::out_of_range.
    for (const char* what : {"Pattern ^a$b nicht valide", "$x@y$", "$nothing@-2@1@1$", "$#7$"}) {
        run.checkAll({}, [&](Controller& controller) {
            controller.setCurrentRule("/Main/R", RuleKind::Hint, false);
            controller.addEvaluationError("name", at(), "5", std::runtime_error(what));
        });
        EXPECT_THAT(run.findings(), ElementsAre("hint 5 name[1,1]"));
        EXPECT_EQ(run.lastText(), std::string("Es trat ein Fehler beim Auswerten der Datenprüfung auf: ") + what);
    }
}

// Fixture and condition in one object: the constructor registers it under the name "wanted", and
// the controller then calls evaluate. A test must set "answer" before it asks for "wanted",
// because calling an empty std::function throws std::bad_function_call. Each call overwrites
// "seen" with three lists: the field's value, the changed fields and the invalid fields.
class ApplicationCondition : public testing::Test, public IApplikationsBed {
protected:
    ApplicationCondition() { run.conditions["wanted"] = this; }

    bool evaluate(const IDaten& daten, const IIdentifier& field, const IdentifierSet& changed,
                  const IdentifierSet& invalid, ILogger&) override {
        seen = {{daten.getWert(&field)}, describeAll(changed), describeAll(invalid)};
        return answer();
    }

    static TriState ask(Controller& controller, const std::string& name) {
        // The rule has to be set first, since its name appears in the messages of the exceptions.
        controller.setCurrentRule("/Main/R", RuleKind::Error, false);
        return controller.evaluateApplikationsbedingung(name, makeRtInternalIdentifier("name", at()));
    }

    SampleRun run;
    std::function<bool()> answer;
    std::vector<Texts> seen;
};

TEST_F(ApplicationCondition, SeesTheFieldTheChangesAndTheInvalidValues) {
    const std::vector<Entry> entries = {{"name", "Eva"}, {"total", "bad"}};
    answer = [] { return true; };
    run.checkAll(entries, [](Controller& controller) { EXPECT_EQ(ask(controller, "wanted"), TriState::Holds); });
    EXPECT_THAT(seen, ElementsAre(Texts{"Eva"}, Texts{}, Texts{"total[1,1]"}));

    answer = [] { return false; };
    // Only "name" is checked this time, so it is listed as changed, and the bad value of "total"
    // is no longer reported as invalid.
    run.check(entries, {{"name"}},
              [](Controller& controller) { EXPECT_EQ(ask(controller, "wanted"), TriState::Fails); });
    EXPECT_THAT(seen, ElementsAre(Texts{"Eva"}, Texts{"name[1,1]"}, Texts{}));
}

TEST_F(ApplicationCondition, ThatIsMissingOrThrowsIsAFailureOfTheRule) {
    run.checkAll({}, [&](Controller& controller) {
        // No condition is registered as "other", so evaluate is not reached and "answer" may still
        // be empty.
        EXPECT_THAT([&] { ask(controller, "other"); },
                    ThrowsMessage<ValidatorException>("Applikationsbedingung 'other' für Regel '/Main/R' fehlt"));
        // The return type must be written out: a body that only throws would be deduced as void
        // and would not fit std::function<bool()>.
        answer = []() -> bool { throw std::logic_error("broken"); };
        EXPECT_THAT([&] { ask(controller, "wanted"); },
                    ThrowsMessage<ValidatorException>(
                        "Applikationsbedingung 'wanted' in Regel '/Main/R' wirft Exception: 'broken'."));
        // An exception not derived from std::exception has no text to pass on; it still becomes a
        // ValidatorException, and the log line calls it unknown.
        answer = []() -> bool { throw 1; };
        EXPECT_THROW(ask(controller, "wanted"), ValidatorException);
    });
    EXPECT_THAT(run.logger.lines,
                Contains("error: Applikationsbedingung 'wanted' in Regel '/Main/R' wirft unbekannte Exception"));
}

}  // namespace
}  // namespace durvanrules_39_0::test
