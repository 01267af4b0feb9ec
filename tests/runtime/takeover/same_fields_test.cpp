/*
 * Takes values over from given data into fields of the same name and checks which ones arrive and
 * which ones land in a rest map. The data kind is asked by key with a positional parameter list;
 * what it returns is turned into lines by consume, while the map is filled through a pointer as a
 * side effect. The last test compares the same takeover with and without definition data.
 */
#include <gmock/gmock.h>

#include "tests/runtime/support/sample_data_kind.h"
#include "tests/runtime/support/test_defdaten.h"
#include "tests/runtime/takeover/described.h"

namespace durvanrules_39_0 {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// The lines come in the map's own order, so callers should compare them without regard to order.
Lines describe(const ValueMap& values) {
    Lines lines;
    for (const auto& [identifier, value] : values) {
        lines.push_back(durvanrules_39_0::describe({identifier}) + '=' + value);
    }
    return lines;
}

TEST(SameFields, TakeWhatFitsAndHandTheRestBack) {
    const auto dataKind = test::makeDataKind();
    // The rows probe limits: index 9 is taken but 0 and 10 come back, as does a label with one
    // index too few; occurrence 99 is taken but 100 comes back.
    DatenImpl data = test::makeDaten(dataKind->getMetaDataValidierung(), {{"price", "1,00", {1, 9}},
                                                                          {"share", "2,00", {1, 1}, 99},
                                                                          {"gone", "a"},
                                                                          {"total", "b"},
                                                                          {"label", "c", {1, 0}},
                                                                          {"label", "d", {1, 10}},
                                                                          {"label", "e", {1}},
                                                                          {"name", "f", {1, 1}, 1},
                                                                          {"partner", "g"},
                                                                          {"partner", "h", {1, 1}, 100}});
    IDaten* daten = &data;
    // The variable gives the null pointer its interface type; a bare nullptr in the parameter
    // lists would have the type std::nullptr_t.
    IDefdatenSteuernummer* noDefdaten = nullptr;
    ValueMap unused;
    ValueMap rest;
    for (const auto& [key, params] :
         {std::pair<const char*, MetaParams>{"DatenuebernahmeInnerhalbVonVZ", {daten, noDefdaten, &rest}},
          {"EinfuelldatenAusVorjahr", {daten, &unused, noDefdaten, &rest}}}) {
        // Both passes expect the same eight entries, so without clearing, the second would succeed
        // even if it handed nothing back.
        rest.clear();
        EXPECT_THAT(consume(dataKind->getWertParams(key, params)),
                    ElementsAre("1: price[1,9] > price[1,9]=1,00", "-", "1: share[1,1]@99 > share[1,1]@99=2,00"));
        EXPECT_THAT(describe(rest),
                    UnorderedElementsAre("gone[1,1]=a", "total[1,1]=b", "label[1,0]=c", "label[1,10]=d", "label[1]=e",
                                         "name[1,1]@1=f", "partner[1,1]=g", "partner[1,1]@100=h"));
    }
    EXPECT_TRUE(unused.empty());
}

TEST(SameFields, CheckTaxNumbersOnlyWithDefinitionData) {
    // The tables point to one another, and a constexpr pointer needs a target with static storage,
    // so none of these can be plain locals.
    static constexpr FieldFormat state{"V", VordefiniertFormat{.typ = "Laenderkuerzel"}};
    static constexpr MetaContainerBeschreibung containers[] = {{.path = "/F", .maxIndex = 1}};
    static constexpr MetaFeldBeschreibung fields[] = {{"state", &state}};
    static constexpr FieldTable tables[] = {{"/F", fields}};
    const auto dataKind = test::makeDataKind({containers, tables});
    DatenImpl data = test::makeDaten(dataKind->getMetaDataValidierung(), {{"state", "XX"}});
    ValueMap rest;
    const auto takeOver = [&](IDefdatenSteuernummer* defdaten) {
        return consume(
            dataKind->getWertParams("DatenuebernahmeInnerhalbVonVZ", {static_cast<IDaten*>(&data), defdaten, &rest}));
    };
    test::TestDefdaten defdaten;
    // The value "XX" is the same in both calls: unchecked it yields one line, checked against the
    // definition data it yields none.
    EXPECT_EQ(takeOver(nullptr).size(), 1);
    EXPECT_EQ(takeOver(&defdaten).size(), 0);
}

}  // namespace

}  // namespace durvanrules_39_0
