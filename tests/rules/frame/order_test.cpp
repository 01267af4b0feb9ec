/*
 * Pins down which rules a check runs and in what sequence, for full checks and for checks limited
 * to changed fields. The sequence is read from the trace log: rulesRun attaches a logger, runs
 * check and picks the rule names out of the duration lines. The full-check tests compare those
 * names and their number; the partial-check tests set the changed option and look at the names or
 * the findings. Adding or removing a rule therefore shifts the counts expected here.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "tests/rules/support/check.h"
#include "tests/runtime/support/recording_logger.h"

namespace kalvo_77_2017::test {
namespace {

using durvanrules_39_0::test::RecordingLogger;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Names = std::vector<std::string>;

/// The rules that a check calls, as their duration lines name them: with "(0)" in the overall sequence.
Names rulesRun(const Declaration& declaration, CheckOptions options) {
    RecordingLogger logger;
    logger.verbose = true;
    options.logger = &logger;
    check(declaration, options);
    Names names;
    for (const std::string& line : logger.textsAt("trace")) {
        // A line without ": " is kept whole by substr, and the blank before microsec then drops
        // it; labels of several words go the same way.
        const std::string name = line.substr(0, line.find(": "));
        if (line.ends_with(" microsec") && name.find(' ') == std::string::npos) {
            names.push_back(name);
        }
    }
    return names;
}

Names startingAt(const Names& names, const std::string& first, std::ptrdiff_t count) {
    // An unknown first name puts start at the end of the list, so count shrinks to 0 and the
    // matcher fails on an empty result instead of reading past the end.
    const auto start = std::ranges::find(names, first);
    return {start, start + std::min(count, names.end() - start)};
}

Declaration everyFormPart() {
    return minimalDeclaration()
        .with("6007011=Acker 6012403=0 6012802=0" + minimalSe(1) + minimalSe(4))
        .with("6500001@1=Partner 6500003@1=9181 6600001@4=Partner 6600003@4=9181");
}

TEST(FullCheck, RunsTheOverallRulesFirstAndHintsLastInTheirSequence) {
    const Names all = rulesRun(everyFormPart(), {});
    ASSERT_THAT(all, SizeIs(993));
    EXPECT_EQ(all.front(), "Vorsatzdaten_unterfallart_Pflichtfeld_kalvo(0)");
    EXPECT_THAT(startingAt(all, "ER_661018(0)", 4),
                ElementsAre("ER_661018(0)", "Euer_600576(0)", "Euer_600577(0)", "Vorsatzdaten_ID_nicht_erlaubt_kalvo"));
    EXPECT_THAT(startingAt(all, "Euer_600903", 4), ElementsAre("Euer_600903", "Euer_600645_HW_Ergaenzung_kalvo",
                                                               "Euer_600661_HW_Ergaenzung_kalvo", "Euer_606500"));
    EXPECT_THAT(startingAt(all, "Euer_606488", 2), ElementsAre("Euer_606488", "SE_630260"));
    EXPECT_THAT(startingAt(all, "AVSE_659554", 2), ElementsAre("AVSE_659554", "ER_666500"));

    const Names hints = rulesRun(everyFormPart(), {.regelart = Regelart::Hinweis});
    EXPECT_THAT(hints, ElementsAre("Euer_600576(0)", "Euer_600577(0)", "Euer_600645_HW_Ergaenzung_kalvo",
                                   "Euer_600661_HW_Ergaenzung_kalvo"));

    // Taking the hints out by name must leave exactly the Fehler run in the same order, so the two
    // filters split the full run without overlap or gap.
    Names errors = all;
    std::erase_if(errors, [&](const std::string& name) { return std::ranges::count(hints, name) > 0; });
    EXPECT_EQ(rulesRun(everyFormPart(), {.regelart = Regelart::Fehler}), errors);
}

TEST(FullCheck, RunsTheOwnRulesOfAFormPartOnlyIfItIsPresent) {
    // The filter keeps hints out of these counts. An empty declaration still runs 102 rules;
    // minimalDeclaration brings 88 more, 190 in all, and one field of partner 3 brings 196, 298 in
    // all.
    EXPECT_THAT(rulesRun({}, {.regelart = Regelart::Fehler}), SizeIs(102));
    EXPECT_THAT(rulesRun(minimalDeclaration(), {.regelart = Regelart::Fehler}), SizeIs(102 + 5 + 83));
    EXPECT_THAT(rulesRun(Declaration().with("6600001@3=Partner"), {.regelart = Regelart::Fehler}), SizeIs(102 + 196));
}

TEST(FullCheck, FindsNothingInACorrectDeclarationWithEveryFormPart) {
    EXPECT_EQ(summary(check(everyFormPart())), "");
}

TEST(PartialCheck, RunsTheRulesThatReportAChangedField) {
    const auto run = [](const char* changed, Regelart regelart = Regelart::Alle) {
        return rulesRun(everyFormPart(), {.regelart = regelart, .changed = changed});
    };
    EXPECT_THAT(run("6007202"), ElementsAre("Euer_600642", "Euer_600645", "Euer_600645_HW_Ergaenzung_kalvo"));
    EXPECT_THAT(run("6007202", Regelart::Fehler), ElementsAre("Euer_600642", "Euer_600645"));
    EXPECT_THAT(run("6007202", Regelart::Hinweis), ElementsAre("Euer_600645_HW_Ergaenzung_kalvo"));
    EXPECT_THAT(run("6305301@1"), ElementsAre("SE_630604", "SE_630614", "SE_630597"));
    EXPECT_THAT(run("6000901 6007360[4]"), ElementsAre("Euer_600083", "Euer_600577"));
    EXPECT_THAT(run("6000401 0100070"), IsEmpty());
    // An empty list of changes runs no rule, whereas leaving changed unset runs the full check.
    EXPECT_THAT(run(""), IsEmpty());
}

TEST(PartialCheck, KeepsToTheChangedRowsAndKnowsNoOtherFields) {
    const Declaration rows =
        minimalDeclaration().with("6006705[2]=Forderung 6006705[3]=Schuld 6006705[5]=Ware 6000017=");
    const auto found = [&](const char* changed) { return summary(check(rows, {.changed = changed})); };
    // Rows 2, 3 and 5 are equally incomplete, yet the named row alone is reported; naming
    // 6006705[3] without 6006706[3], as below, yields nothing.
    EXPECT_EQ(found("6006705[3] 6006706[3]"), "Euer_600690[3]");
    EXPECT_EQ(found("6006705[2] 6006706[2] 6006705[5] 6006706[5]"), "Euer_600690[2] Euer_600690[5]");
    EXPECT_EQ(found("6006705[3]"), "");
    EXPECT_EQ(found("6006705[50] 6006706[50]"), "");
    EXPECT_EQ(found("6000017"), "Euer_600010");
}

TEST(PartialCheck, NeverFindsAnAnnexMissing) {
    const Declaration interest = minimalDeclaration().with("6004303=3000" + totals(0, 3000));
    EXPECT_EQ(summary(check(interest)), "Euer_600671");
    // The same data gives Euer_600671 in the full check, but not here, although the filled 6004303
    // is among the changed fields.
    EXPECT_EQ(summary(check(interest, {.changed = "6000602 6004303 6007003 6007004 6007102"})), "");
}

}  // namespace
}  // namespace kalvo_77_2017::test
