/*
 * Tests how values of one data kind are mapped to fields of another, as requested by key through
 * getWertParams. The fixture plays the partners of the source data kind: it supplies the
 * definitions, answers their conditions and acts as the source validator. A test calls `define`
 * for each definition, then `run`, which turns entries into value maps, requests the mappings and
 * returns them as lines.
 */
#include <tuple>

#include <gmock/gmock.h>

#include "runtime/core/api/validator.h"
#include "runtime/core/api/validierungs_modus.h"
#include "runtime/fieldtypes/takeover/zuordnungs_quelle.h"
#include "tests/runtime/support/recording_logger.h"
#include "tests/runtime/support/sample_data_kind.h"
#include "tests/runtime/takeover/described.h"

namespace durvanrules_39_0 {
namespace {

using test::Entry;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;
using Art = Wiederholungsart;
using Comparison = IfCondition::Comparison;
using Entries = std::vector<Entry>;

constexpr FieldFormat euros{"G", ZahlFormat{.vorzeichen = true, .vorkommastellen = 3, .nachkommastellen = 0}};
constexpr MetaContainerBeschreibung targetContainers[] = {{.path = "/Form", .maxIndex = 9}};
constexpr MetaFeldBeschreibung targetFields[] = {
    {"sum", &test::amountFormat}, {"other", &test::amountFormat}, {"euros", &euros}, {"note", &test::textFormat}};
constexpr FieldTable targetTables[] = {{"/Form", targetFields}};

ZielZeile into(const std::string& field) {
    // The first index stays open until the target group of the answer fills it, which turns "sum"
    // into sum[7,1].
    return {.felder = {{"/Form/" + field, {currentIndex, 1}}}};
}

/// A row over the rows of the sample form's items, with the same targets in two alternatives.
ZuordnungsZeile row(Art art, const Lines& sources, const std::vector<ZielZeile>& targets) {
    // Position 1 is the second index, counted from 0. It takes the number of the instance, so
    // {1,1} becomes price[1,3] for instance 3.
    ZuordnungsZeile zeile{.wiederholungsart = art, .wiederholungsPosition = 1, .alternativen = {{targets}, {targets}}};
    for (const std::string& source : sources) {
        zeile.quellen.emplace_back("/Main/" + source, Indexes{1, 1});
    }
    return zeile;
}

/// A take-over from the sample form into a form with a decimal point. It is its own source link and rule set.
class TakeOver : public testing::Test, public IZuordnungsQuelle, public IZVValidator {
protected:
    TakeOver() { source->setZuordnungsQuelle(*this, *target); }

    /// The alternatives apply to those instances, and always to the target group 7.
    ZuordnungsDefinition& define(std::vector<ZuordnungsZeile> rows, std::map<std::size_t, Indexes> instances) {
        answers.push_back({7, std::move(instances)});
        // The size before the insertion is the index of the new definition and of the answer just
        // added, which is how `werteBedingungAus` finds it.
        const auto condition = static_cast<std::uint32_t>(definitions.size());
        // The reference is good only until the next call, since the vector may move its elements
        // when it grows.
        return definitions.emplace_back(ZuordnungsDefinition{condition, std::move(rows), source.get(), target.get()});
    }

    Lines run(const Entries& sourceValues, const Entries& targetValues = {}) const {
        const DatenImpl from = test::makeDaten(source->getMetaDataValidierung(), sourceValues);
        const DatenImpl to = test::makeDaten(target->getMetaDataValidierung(), targetValues);
        // The maps hold addresses of identifiers taken from `from` and `to`, so both must exist
        // until `consume` has read and deleted the mappings.
        return consume(source->getWertParams("ZuordnungEinfuelldaten", {valuesOf(from), valuesOf(to)}));
    }

    void expectFailure(const Entries& sourceValues, const std::string& message,
                       const Entries& targetValues = {}) const {
        EXPECT_THAT([&] { run(sourceValues, targetValues); }, ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    }

    boost::any neededFields(const Entries& values) {
        DatenImpl daten = test::makeDaten(source->getMetaDataValidierung(), values);
        // boost::any gives a value back only under its exact type, so the pointers are cast to the
        // interfaces first; a DatenImpl* would not be found as an IDaten*.
        return source->getWertParams(
            "ZuordnungBenoetigteZielFelder",
            {static_cast<IDaten*>(&daten), static_cast<IErgebnis*>(&sink), static_cast<ILogger*>(&logger)});
    }

    // Row 2 has no price, so a test can name an instance without a value. The source writes a
    // decimal comma, the target a point.
    const Entries prices{{"price", "1,50", {1, 1}}, {"price", "2,25", {1, 3}}, {"price", "4,00", {1, 4}}};
    const std::unique_ptr<MetaDatenartVZApp> target =
        test::makeDataKind({targetContainers, targetTables}, {.dezimaltrenner = '.', .istUebernahmedatenart = true});
    const std::unique_ptr<MetaDatenartVZApp> source =
        test::makeDataKind(test::sampleTables(), {.istQuelldatenart = true, .feldnamenEindeutig = true});
    std::vector<ZuordnungsDefinition> definitions;
    std::vector<BedingungsErgebnis> answers;
    Lines idsToReport;
    ErgebnisFacade sink;
    test::RecordingLogger logger;

private:
    static ValueMap valuesOf(const IDaten& daten) {
        ValueMap values;
        for (const auto entry = daten.createIterator(); entry->hasNext(); entry->next()) {
            values[&entry->getIdentifier()] = entry->getWert();
        }
        return values;
    }

    BedingungsErgebnis werteBedingungAus(std::uint32_t bedingung, const InternalValueMap&,
                                         const InternalValueMap&) const override {
        // The values play no part here. at() throws for a definition that was added without
        // `define`.
        return answers.at(bedingung);
    }
    std::vector<const ZuordnungsDefinition*> getZuordnungsDefinitionen() const override {
        std::vector<const ZuordnungsDefinition*> all;
        for (const ZuordnungsDefinition& definition : definitions) {
            all.push_back(&definition);
        }
        return all;
    }
    const IMetaDatenartVZApp& getQuellMetaDaten() const override { return *source; }
    const IZVValidator& getQuellValidator() const override { return *this; }

    void checkAll(const IDaten&, const ApplikationsBedingungen&, IErgebnis& ergebnis, const ValidierungsModus& modus,
                  ILogger& log) const override {
        EXPECT_EQ(modus.pruefungsart, Pruefungsart::GesamtPruefung);
        log.info("checked");
        for (const std::string& id : idsToReport) {
            ergebnis.addFehler("rule", id, RtExternalIdentifier("f", {1}), "", FehlerArt::WertFehler, {}, {}, {});
        }
    }
    void check(const IDaten&, const IdentifierSet&, const ApplikationsBedingungen&, IErgebnis&,
               const ValidierungsModus&, ILogger&) const override {
        ADD_FAILURE() << "a take-over checks all";
    }
    const IMetaDatenartVZApp* getMetaDatenartVZApp() const override { return source.get(); }
    boost::any getWert(const std::string&) const override { return {}; }
};

// Of the listed instances 2, 4 and 1, price 2 is missing and the others come out as 1 and 4. The
// label takes the filled instance nearest the end of the list: 4 from {2, 4, 1}, and 2 from {5, 4,
// 2}. The second definition has no instances and the third no source value, so neither gives a
// list, and the unknown target of the third goes unnoticed.
TEST_F(TakeOver, MapsTheFilledInstancesInAscendingOrder) {
    ZuordnungsZeile names = row(Art::ErsteInstanz, {"Items/label"}, {into("note")});
    names.alternativen[0].benutzerEntscheidet = true;
    define({row(Art::JedeInstanz, {"Items/price"}, {into("sum")}), names}, {{0, {2, 4, 1}}});
    define({row(Art::JedeInstanz, {"Items/price"}, {into("sum")})}, {});
    define({row(Art::JedeInstanz, {"Head/total"}, {into("unknown")})}, {{0, {1}}});
    // This uses alternative 1, where `benutzerEntscheidet` was not set, so its line ends without a
    // question mark.
    define({names}, {{1, {5, 4, 2}}});

    Entries values = prices;
    values.insert(values.end(), {{"label", "two", {1, 2}}, {"label", "four", {1, 4}}});
    EXPECT_THAT(run(values), ElementsAre("1: price[1,1] > sum[7,1]=1.50", "4: price[1,4] > sum[7,1]=4.00",
                                         "4: label[1,4] > note[7,1]=four?", "-", "2: label[1,2] > note[7,1]=two"));
}

// The instances of both alternatives are merged and sorted: {4} and {1, 3} give 1, 3, 4.
// FestJeInstanz yields a mapping for each of them, FestEinmal one for the lowest only, and both
// keep the source index at [1,1]. `festerWertFuerAlle` makes the name N reach instances 3 and 4 as
// well.
TEST_F(TakeOver, GivesAFixedValueToTheFirstInstanceOrToAll) {
    define(
        {row(Art::JedeInstanz, {"Items/price"}, {into("sum")}), row(Art::FestJeInstanz, {"Head/name"}, {into("note")}),
         row(Art::FestEinmal, {"Head/total"}, {into("other")})},
        {{0, {4}}, {1, {1, 3}}});
    Entries values = prices;
    values.insert(values.end(), {{"name", "N"}, {"total", "9,00"}});
    const auto expected = [](const std::string& later) {
        return Lines{"1: price[1,1] > sum[7,1]=1.50",     "1: name[1,1] > note[7,1]=N",
                     "1: total[1,1] > other[7,1]=9.00",   "3: price[1,3] > sum[7,1]=2.25",
                     "3: name[1,1] > note[7,1]=" + later, "4: price[1,4] > sum[7,1]=4.00",
                     "4: name[1,1] > note[7,1]=" + later};
    };
    EXPECT_EQ(run(values), expected(""));
    definitions[0].festerWertFuerAlle = true;
    EXPECT_EQ(run(values), expected("N"));
}

// The missing date is still named as a source but leaves no second space in the text. The target
// takes 20 characters: 13 of the name, a space and the first 6 of the label. An umlaut counts as
// one character, not as its two bytes.
TEST_F(TakeOver, JoinsSeveralSourcesAndCutsThemToFit) {
    define({row(Art::ErsteInstanz, {"Head/name", "Head/date", "Items/label"}, {into("note")})}, {{0, {1}}});
    EXPECT_THAT(run({{"name", "Größenordnung"}, {"label", "über alles"}}),
                ElementsAre("1: name[1,1] date[1,1] label[1,1] > note[7,1]=Größenordnung über a"));
    EXPECT_THAT(run({{"name", "null"}}), IsEmpty());
}

// Instance 1 with 1.50 fails both conditions. Instance 3 with 2.25 passes both, but rounds up to
// 3, which the target already holds, so `nurBeiAenderung` drops that target. Instance 4 gives 4,
// which is new, and one mapping carries both targets.
TEST_F(TakeOver, ConvertsWhatPassesTheConditionAndIsNew) {
    ZielZeile rounded = into("euros");
    rounded.konvertierung = KonvertierungsInformation(Konvertierungsart::AUFRUNDEN);
    rounded.bedingung = {Comparison::Greater, "2"};
    rounded.nurBeiAenderung = true;
    ZielZeile large = into("sum");
    large.bedingung = {Comparison::AtLeast, "2.25"};
    define({row(Art::JedeInstanz, {"Items/price"}, {rounded, large})}, {{0, {1, 3, 4}}});
    EXPECT_THAT(run(prices, {{"euros", "3", {7, 1}}}),
                ElementsAre("3: price[1,3] > sum[7,1]=2.25", "4: price[1,4] > euros[7,1]=4 sum[7,1]=4.00"));
}

// 2.25 + 1.50 = 3.75. The sources keep the order of the list, and its first instance, 3, numbers
// the group.
TEST_F(TakeOver, SumsAllInstancesOfAnAlternative) {
    define({row(Art::Summe, {"Items/price"}, {into("sum")})}, {{0, {3, 1}}});
    EXPECT_THAT(run(prices), ElementsAre("3: price[1,3] price[1,1] > sum[7,1]=3.75"));
}

// The sum spans both alternatives, 1.50 + 2.25 + 4.00 = 7.75, and here the sources are in
// ascending order and the lowest numbers the group. Rows with different targets stay separate
// mappings.
TEST_F(TakeOver, MergesTheSumsOfAlternativesForEachTargetApart) {
    define({row(Art::Summe, {"Items/price"}, {into("sum")}), row(Art::Summe, {"Items/price"}, {into("other")})},
           {{0, {3}}, {1, {1, 4}}});
    EXPECT_THAT(run(prices), ElementsAre("1: price[1,1] price[1,3] price[1,4] > sum[7,1]=7.75",
                                         "1: price[1,1] price[1,3] price[1,4] > other[7,1]=7.75"));

    for (ZuordnungsZeile& zeile : definitions[0].zeilen) {
        // Both alternatives contribute to the sum, so both get the condition. No amount is below
        // 0, and nothing is mapped.
        zeile.alternativen[0].zeilen[0].bedingung = zeile.alternativen[1].zeilen[0].bedingung = {Comparison::Less, "0"};
    }
    EXPECT_THAT(run(prices), IsEmpty());
}

// A single 1000 already exceeds the three digits of `euros`. In the second case each 600 fits but
// their sum of 1200 does not, which has its own message. The first definition is valid both times,
// yet the exception leaves no result for it either.
TEST_F(TakeOver, RefusesValuesThatTheTargetCannotTake) {
    ZielZeile rounded = into("euros");
    rounded.konvertierung = KonvertierungsInformation(Konvertierungsart::RUNDEN);
    define({row(Art::JedeInstanz, {"Items/price"}, {into("sum")})}, {{0, {1}}});
    define({row(Art::Summe, {"Items/price"}, {rounded})}, {{0, {1}}, {1, {2}}});
    expectFailure({{"price", "1000,00"}}, "Der Wert '1000' ist fuer das Zielfeld '/Form/euros' nicht gueltig.");
    expectFailure({{"price", "600,00"}, {"price", "600,00", {1, 2}}},
                  "Der Wert '1200' ist fuer das Feld '/Form/euros'");
}

// There is no definition here, so the values are checked even when nothing would be mapped. The
// amount 1,00 fails on the target side because that side expects a decimal point.
TEST_F(TakeOver, ChecksTheValuesOfBothSidesFirst) {
    expectFailure({{"name", " "}},
                  "Fuer das Feld /Main/Head/name wurde ein ungueltiger Wert uebergeben. Der Leerstring");
    expectFailure({{"/Main/nothing", "1"}}, "Feld /Main/nothing unbekannt.");
    expectFailure({{"name", "N", {1, 1, 1}}}, "Anzahl der Indizes fuer Feld /Main/Head/name muss 2 sein.");
    expectFailure({{"price", "much"}}, "Der Wert 'much' ist fuer das Feld '/Main/Items/price' nicht gueltig.");
    expectFailure({}, "Der Wert '1,00' ist fuer das Feld '/Form/sum' nicht gueltig.", {{"sum", "1,00"}});
}

TEST_F(TakeOver, RefusesFaultyDefinitions) {
    const auto expectRefused = [&](const ZuordnungsZeile& zeile, std::size_t alternative, const char* message) {
        // Clearing both vectors together keeps definition and answer paired, and the new
        // definition is number 0 again.
        definitions.clear();
        answers.clear();
        define({zeile}, {{alternative, {1}}});
        expectFailure(prices, message);
    };
    expectRefused(row(Art{5}, {"Items/price"}, {into("sum")}), 0, "Unbekannte Wiederholungsart 5");
    expectRefused(row(Art::Summe, {"Items/price"}, {into("nothing")}), 0, "Feld /Form/nothing unbekannt.");
    expectRefused(row(Art::Summe, {"Items/price", "nothing"}, {into("sum")}), 0, "Feld /Main/nothing unbekannt.");
    expectRefused(row(Art::Summe, {"Items/price"}, {ZielZeile()}), 0, "ohne Zielfeld");
    // A row from `row` has alternatives 0 and 1 and sources with index positions 0 and 1, so 2 is
    // the first number outside either range.
    ZuordnungsZeile zeile = row(Art::Summe, {"Items/price"}, {into("sum")});
    expectRefused(zeile, 2, "Zielalternative 2");
    zeile.wiederholungsPosition = 2;
    expectRefused(zeile, 0, "Wiederholungsposition 2");
}

// One filled source is enough: the second definition lacks the name but has prices, while the
// third has no total, so `other` is left out. The fields A and B are joined without repeats. The
// instance lists may be empty, and the indexes stay [1,1] instead of moving to group 7.
TEST_F(TakeOver, NamesTheNeededTargetFieldsOnlyForSoundData) {
    const RtExternalIdentifier sum("/Form/sum", {1, 1});
    const RtExternalIdentifier note("/Form/note", {1, 1});
    define({row(Art::Summe, {"Items/price"}, {})}, {}).zielFelderA = {sum};
    define({row(Art::Summe, {"Head/name", "Items/price"}, {})}, {}).zielFelderB = {sum, note};
    define({row(Art::Summe, {"Head/total"}, {})}, {}).zielFelderA = {{"/Form/other", {1, 1}}};

    // A finding with this id does not hold back the fields, whereas 4711 below does.
    idsToReport = {"testIDNummer"};
    EXPECT_EQ(describe(sortedIdentifiers(boost::any_cast<IdentifierSet>(neededFields(prices)))), "note[1,1] sum[1,1]");
    EXPECT_THAT(logger.lines, ElementsAre("info: checked"));
    // With no filled source the answer is a boost::any without content; after the finding 4711 it
    // holds an empty set.
    EXPECT_TRUE(neededFields({{"label", "L"}}).empty());

    idsToReport = {"4711"};
    EXPECT_THAT(boost::any_cast<IdentifierSet>(neededFields(prices)), IsEmpty());
    // The sink is not cleared between the calls, so this also shows that the testIDNummer finding
    // was not passed on.
    EXPECT_THAT(test::describe(sink), ElementsAre("4711 f[1]"));
}

TEST_F(TakeOver, EveryKeyNamesItsWrongParameter) {
    DatenImpl data;
    ValueMap rest;
    // The type inside boost::any matters in these cases: a null pointer keeps its type, `empty`
    // has none, and `rest` and `&rest` differ as a map and a pointer to one.
    const boost::any daten = static_cast<IDaten*>(&data);
    const boost::any noDaten = static_cast<IDaten*>(nullptr);
    const boost::any ergebnis = static_cast<IErgebnis*>(&sink);
    const boost::any noErgebnis = static_cast<IErgebnis*>(nullptr);
    // This pointer is null throughout. The cases with a map of the wrong type still expect the
    // message about that map, so its type is reported ahead of this null.
    const boost::any defdaten = static_cast<IDefdatenSteuernummer*>(nullptr);
    const boost::any noMap = static_cast<ValueMap*>(nullptr);
    const boost::any empty;
    const std::tuple<const char*, MetaParams, const char*> cases[] = {
        {"ZuordnungEinfuelldaten", {rest}, "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 2 sein"},
        {"ZuordnungEinfuelldaten",
         {empty, rest},
         "Der erste zusaetzlich zum Schluessel uebergebene Parameter muss die Quellfelder"},
        {"ZuordnungEinfuelldaten", {1, empty}, "die Zielfelder enthalten"},
        {"ZuordnungEinfuelldaten", {rest, &rest}, "muessen vom Typ std::map<PIIdentifier, std::string> sein."},
        {"ZuordnungEinfuelldaten", {ValueMap{{nullptr, "1"}}, rest}, "duerfen nicht null sein."},
        {"ZuordnungBenoetigteZielFelder", {daten}, "zwei oder drei sein."},
        {"ZuordnungBenoetigteZielFelder", {noDaten, ergebnis}, "die Quellfelder enthalten"},
        {"ZuordnungBenoetigteZielFelder", {daten, noErgebnis}, "eine Instanz von IErgebnis"},
        {"ZuordnungBenoetigteZielFelder", {daten, daten}, "vom Typ IErgebnis* sein."},
        {"ZuordnungBenoetigteZielFelder", {daten, ergebnis, 1}, "vom Typ const ILogger* sein."},
        {"EinfuelldatenAusVorjahr", {daten, &rest, defdaten}, "muss 4 sein"},
        {"EinfuelldatenAusVorjahr", {daten, &rest, empty, &rest}, "duerfen nicht null sein."},
        {"EinfuelldatenAusVorjahr", {daten, &rest, defdaten, noMap}, "duerfen nicht null sein."},
        {"EinfuelldatenAusVorjahr", {daten, rest, defdaten, &rest}, "Der zweite"},
        {"EinfuelldatenAusVorjahr", {daten, &rest, defdaten, rest}, "Der vierte"},
        {"DatenuebernahmeInnerhalbVonVZ", {daten}, "muss 3 sein."},
        {"DatenuebernahmeInnerhalbVonVZ", {noDaten, defdaten, &rest}, "duerfen nicht null sein."},
        {"DatenuebernahmeInnerhalbVonVZ", {daten, 1, &rest}, "vom Typ IDefdatenSteuernummer sein."},
        {"SortedData", {daten}, "at least 2 parameters"},
        {"SortedData", {noDaten, ergebnis}, "The first parameter"},
        {"SortedData", {daten, noErgebnis}, "The second parameter"},
        {"SortedData", {daten, ergebnis, 1}, "The third parameter"},
    };
    for (const auto& wrong : cases) {
        EXPECT_THAT([&] { source->getWertParams(std::get<0>(wrong), std::get<1>(wrong)); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(std::get<2>(wrong))));
    }
}

TEST_F(TakeOver, ALinkAloneMakesNoSourceDataKind) {
    // The target now has a link but was not built with `istQuelldatenart`. Both parameters below
    // are proper maps, so they cannot be the cause of the refusal.
    target->setZuordnungsQuelle(*this, *target);
    EXPECT_THAT(
        [&] {
            target->getWertParams("ZuordnungEinfuelldaten", {ValueMap(), ValueMap()});
        },
        ThrowsMessage<std::runtime_error>(HasSubstr("darf nur fuer Quelldatenarten")));
    EXPECT_TRUE(source->getWert("ZuordnungReferenzierteQuellfelder").empty());
}

// Comma and point are both read as decimal separators, and 100,00 equals 100 because numbers are
// compared, not texts. A text fails even Unequal and passes only with None.
TEST(IfCondition, ComparesOnlyNumbers) {
    // Whether it holds for a value below, at and above the constant, and for a text.
    const std::pair<Comparison, const char*> cases[] = {
        {Comparison::Greater, "0010"}, {Comparison::AtLeast, "0110"}, {Comparison::Less, "1000"},
        {Comparison::AtMost, "1100"},  {Comparison::Equal, "0100"},   {Comparison::Unequal, "1010"},
        {Comparison::None, "1111"},
    };
    for (const auto& [comparison, expected] : cases) {
        std::string actual;
        for (const char* value : {"-99,5", "100,00", "100.01", "abc"}) {
            actual += IfCondition{comparison, "100"}.holds(value) ? '1' : '0';
        }
        EXPECT_EQ(actual, expected);
    }
    EXPECT_FALSE((IfCondition{Comparison::Equal, ""}.holds("0")));
}

}  // namespace

}  // namespace durvanrules_39_0
