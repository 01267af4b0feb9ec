/*
 * Runs small sets of entries through the formal check and compares findings, message texts and log
 * lines with fixed expectations. The entries go in through SampleRun, which hands a controller to
 * the callback; there the tests read what was stored, since a rejected value has to look undefined
 * to the rules. Findings and log lines are read from SampleRun once the run is over.
 */
#include <limits>

#include <gmock/gmock.h>

#include "runtime/core/rules/placeholders.h"
#include "runtime/core/run/feld_werte_iterator_wrapper.h"
#include "tests/runtime/support/sample_run.h"
#include "tests/runtime/support/special_data_kinds.h"

namespace durvanrules_39_0::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using Controller = MainValidatorController;

TEST(FormalCheck, ReportsTheFirstFaultOfAnEntryAndLogsAllButTheTooSmall) {
    constexpr Index least = std::numeric_limits<Index>::min();
    // Entries with several faults fix the order of the tests. An index that is too small wins over
    // one that is too large, even at a later level, as {2, least} shows; {2, 10} names the first
    // level before the second; and "bad" goes unreported while an index or number is wrong.
    const std::pair<Entry, std::string> cases[] = {
        {{"price", "1,00", {}}, "falscheAnzahlIndices"},
        {{"price", "1,00", Indexes(40, 1)}, "falscheAnzahlIndices"},
        {{"price", "bad", {0, 99}}, "zuKleineLfdNummer"},
        {{"price", "bad", {2, least}}, "zuKleineZeile"},
        {{"price", "bad", {2, 10}}, "zuGrosseLfdNummer"},
        {{"price", "bad", {1, 10}, 1}, "zuGrosseZeile"},
        {{"price", "bad", {1, 9}, 1}, "usbAngegebenBeiMaxUsbNull"},
        {{"share", "bad"}, "keinUsbAngegeben"},
        {{"share", "bad", {1, 1}, 0}, "zuKleinerUsb"},
        {{"share", "bad", {1, 1}, least}, "zuKleinerUsb"},
        {{"share", "bad", {1, 1}, 100}, "zuGrosserUsb"},
        {{"name", ""}, "feldLeer"},
        {{"name", " a\tb"}, "ZeichenNichtImZeichensatz"},
        {{"name", "a€"}, "ZeichenNichtImZeichensatz"},
        {{"name", "a\U0001F600"}, "ZeichenNichtImZeichensatz"},
        {{"name", "a\xC3"}, "ZeichenNichtImZeichensatz"},
        {{"name", " a "}, "fuehrendesBlank"},
        {{"name", "a "}, "nachfolgendesBlank"},
        {{"name", std::string(21, 'a')}, "stringZuLang"},
    };
    SampleRun run;
    for (const auto& [entry, key] : cases) {
        // A rejected entry must not raise the largest index, which a rule may use as the end of
        // its walk.
        run.checkAll({entry}, [](Controller& controller) { EXPECT_EQ(controller.getMaxIndex(), 0); });
        const std::string field = describe(entry.name, entry.indexes, entry.number);
        EXPECT_THAT(run.findings(), ElementsAre(key + ' ' + field));
        // The prefix covers the three keys for too small values; a string that is too long is kept
        // out of the log as well.
        const bool quiet = key.starts_with("zuKlein") || key == "stringZuLang";
        EXPECT_THAT(run.logger.lines,
                    Contains(StartsWith("info: Feld <" + field + "> hat formalen Fehler " + key)).Times(quiet ? 0 : 1));
    }
    // Values exactly at the limits, row 9 and partner 99, pass.
    run.checkAll({{"name", "Jörg"}, {"price", "1,00", {1, 9}}, {"share", "1,00", {1, 1}, 99}});
    EXPECT_THAT(run.findings(), IsEmpty());
}

TEST(FormalCheck, FillsThePlaceholdersOfItsTexts) {
    SampleRun run(makeNestedDataKind());
    // The default of two indexes is one short for cost, and 201 is one beyond the limit of 200.
    const std::pair<Entry, const char*> cases[] = {
        {{"wanted", ""}, "Der Wert des Feldes '$wanted[1,1]$' darf kein Leerstring sein."},
        {{"cost", "1,00"}, "Für das Feld '/Order/Line/cost' wurden 2 Indices spezifiziert, aber 3 Indices erwartet."},
        {{"cost", "1,00", {1, 0, 1}},
         "Die Instanznummer für Kontext '/Order/Line' wurde mit 0 spezifiziert, es sind aber nur Zahlen größer 0 erlaubt."},
        {{"cost", "1,00", {1, 201, 1}},
         "Die Instanznummer für Kontext '/Order/Line' wurde mit 201 spezifiziert, es sind aber maximal 200 erlaubt."},
    };
    for (const auto& [entry, text] : cases) {
        run.checkAll({entry});
        EXPECT_EQ(run.lastText(), text);
        EXPECT_EQ(run.sink.getErgebnisse().back().regelName, "formalePruefung");
    }
}

TEST(FormalCheck, ReportsEachUnknownNameOnceAndLast) {
    SampleRun run;
    // Two entries for /Z give one finding, with indexes and number shown as 0. The unknown names
    // come after the empty value although that entry stands last.
    run.checkAll({{"/Z", "1", {1, 2, 3}, 4}, {"/Z", "1"}, {"/Main/Head", "x", {1}}, {"", "x"}, {"name", ""}});
    EXPECT_THAT(run.findings(), ElementsAre("feldLeer name[1,1]", "feldUnbekannt [0,0]", "feldUnbekannt Head[0]",
                                            "feldUnbekannt Z[0,0,0]@0"));
}

TEST(FormalCheck, CountsTheLengthInCharactersAndStoresLineFeedsAlone) {
    // These are 99999 characters of two UTF-8 bytes each, so a count in bytes would come to 199998
    // and refuse the value. One character more is too long, and that value is not stored.
    std::string longest;
    for (int i = 0; i < 99999; ++i) {
        longest += "ä";
    }
    SampleRun run(makeRareFormatsDataKind());
    run.checkAll({{"memo", longest}, {"memo", longest + 'a', {1, 2}}, {"memo", "a\r\nb\rc", {1, 3}}, {"flag", " \t"}},
                 [](Controller& controller) {
                     EXPECT_TRUE(controller.getString({"memo", {1, 2}, noLevel}).isUndefined());
                     // Only the pair of carriage return and line feed shrinks to a line feed; a
                     // carriage return on its own stays.
                     EXPECT_EQ(controller.getString({"memo", {1, 3}, noLevel}).text(), "a\nb\rc");
                     EXPECT_EQ(controller.getString({"flag", {1, 1}, noLevel}).text(), "X");
                 });
    EXPECT_THAT(run.findings(), ElementsAre("wertZuLang memo[1,2]"));
}

TEST(FormalCheck, RulesReadTheConvertedValueAndMessagesTheGivenOne) {
    SampleRun run;
    run.modus.darstellung.setWert(DarstellungsInformation::dezimalTrenner, ".");
    run.checkAll({{"total", "1.50"}}, [&](Controller& controller) {
        EXPECT_EQ(controller.getString(run.field("total@-2@1@1"), at()).text(), "1,50");
        // The text shows the total as it was given, while the rule above got a decimal comma. The
        // missing price is filled in as zero, with the caller's separator.
        EXPECT_EQ(replacePlaceholders("$total@-2@1@1.Wert$ $price@-2@1@1.Wert$", at(), controller, true), "1.50 0.00");
    });
}

TEST(FormalCheck, ARunForHintsReportsNothingButStillKeepsBadValuesOut) {
    SampleRun run;
    run.modus.regelart = Regelart::Hinweis;
    run.checkAll({{"name", ""}, {"total", "bad"}, {"/Z", "1"}}, [&](Controller& controller) {
        EXPECT_TRUE(controller.getString(run.field("total@-2@1@1"), at()).isUndefined());
    });
    EXPECT_THAT(run.findings(), IsEmpty());
    EXPECT_THAT(run.logger.lines, ElementsAre("info: Starte alleRegeln"));
}

TEST(FormalCheck, ContainersHaveValuesWhereFieldNamesAreNotUnique) {
    SampleRun run(makeNestedDataKind());
    const std::vector<Entry> entries = {{"cost", "1,00", {1, 1, 1}},
                                        {"cost", "bad", {1, 2, 1}},
                                        {"/Order/Note", "x", {1, 2}},
                                        {"/Order/Note", "x", {1, 3}}};
    run.checkAll(entries, [&](Controller& controller) {
        // A container counts as filled through a value below it or, like the second Note, through
        // a value of its own.
        EXPECT_EQ(controller.allFilled(at(), run.fields({"/Order@-2@1", "/Order/Line@-2@1@1", "/Order/Note@-2@1@2"})),
                  TriState::Holds);
        EXPECT_EQ(controller.noneFilled(at(), run.fields({"/Order/Line@-2@1@3"})), TriState::HoldsUncertainly);
        EXPECT_EQ(controller.noneFilled(at(), run.fields({"/Order/Line@-2@1@2"})), TriState::Fails)
            << "a line with an invalid value is not empty";
    });
    EXPECT_THAT(run.findings(), ElementsAre("zahlHatUngueltigeZeichen cost[1,2,1]", "zuGrosseZeile Note[1,3]"));
}

TEST(FormalCheck, ItsCursorRefusesToReadPastTheEnd) {
    RecordingLogger log;
    const ValidationLogger logger(log);
    const DatenImpl nothing;
    // An iterator over empty data is at its end from the start, so the first read already has to
    // log and throw.
    EXPECT_THROW(FeldWerteIteratorWrapper(logger, nothing.createIterator()).getIdentifier(), std::runtime_error);
    EXPECT_THAT(log.lines, ElementsAre(StartsWith("error: Es wird versucht das aktuelle Element")));
}

}  // namespace
}  // namespace durvanrules_39_0::test
