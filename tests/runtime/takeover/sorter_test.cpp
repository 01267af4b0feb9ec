/*
 * Sorts repeated containers by configured keys and checks the new indexes of everything inside
 * them. The tables below describe a small form with orders and nested lines; the fixture builds a
 * data kind from them, requests "SortedData" and renders the answer as lines. Getting the very
 * same object back means that nothing was sorted. Findings gather in a sink that lives as long as
 * one test, so calls to sort within a test share it.
 */
#include <gmock/gmock.h>

#include "runtime/fieldtypes/takeover/data_tree.h"
#include "tests/runtime/support/sample_data_kind.h"
#include "tests/runtime/takeover/described.h"

namespace durvanrules_39_0 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::ThrowsMessage;
using Entries = std::vector<test::Entry>;

constexpr FieldFormat idNumber{"V", VordefiniertFormat{.typ = "IDNr"}};
constexpr MetaContainerBeschreibung containers[] = {{.path = "/Order", .maxIndex = 9},
                                                    {.path = "/Order/Line", .maxIndex = 9},
                                                    {.path = "/Partner", .maxIndex = 1, .maxUsb = 9},
                                                    {.path = "/Flat"}};
constexpr MetaFeldBeschreibung order[] = {{"day", &test::dateFormat}, {"buyer", &idNumber}};
constexpr MetaFeldBeschreibung line[] = {{"cost", &test::amountFormat}, {"label", &test::textFormat, 3}};
constexpr MetaFeldBeschreibung partner[] = {{"share", &test::amountFormat}};
constexpr MetaFeldBeschreibung flat[] = {{"lone", &test::textFormat}};
constexpr FieldTable tables[] = {{"/Order", order}, {"/Order/Line", line}, {"/Partner", partner}, {"/Flat", flat}};

constexpr SortInfoBeschreibung::Key byDay[] = {{"day"}};
// A key without a direction sorts ascending; a later key decides only between instances that are
// equal in the earlier ones.
constexpr SortInfoBeschreibung::Key byCostAndLabel[] = {{"cost", SortOrder::Descending}, {"label"}};
// The outer level must stay first, because one test cuts the list after its first element to sort
// orders but not lines.
constexpr SortInfoBeschreibung bothLevels[] = {{"/Order", byDay}, {"/Order/Line", byCostAndLabel}};

class Sorter : public testing::Test {
protected:
    /// The sorted entries, or "unsorted" when the given data come back.
    Lines sort(const Entries& entries, std::span<const SortInfoBeschreibung> sortInfo = bothLevels) {
        const auto dataKind = test::makeDataKind({containers, tables}, {.sortInfo = sortInfo});
        // This pointer keeps ownership during the request, so the data are freed if the request
        // throws.
        std::unique_ptr<IDaten> given =
            std::make_unique<DatenImpl>(test::makeDaten(dataKind->getMetaDataValidierung(), entries));
        const auto* answer = boost::any_cast<const IDaten*>(
            dataKind->getWertParams("SortedData", {given.get(), static_cast<IErgebnis*>(&sink)}));
        const std::unique_ptr<const IDaten> result(answer);
        // Ownership is given up before the comparison: when both pointers are the same object,
        // only result may delete it.
        if (given.release() == answer) {
            return {"unsorted"};
        }
        Lines lines;
        for (const auto entry = result->createIterator(); entry->hasNext(); entry->next()) {
            lines.push_back(describe({&entry->getIdentifier()}) + '=' + entry->getWert());
        }
        return lines;
    }

    ErgebnisFacade sink;
};

TEST_F(Sorter, OrdersByEachKeyInTurnAndPutsMissingKeysLast) {
    EXPECT_THAT(
        sort({{"label", "none", {1, 1, 1}},
              {"cost", "9,00", {1, 2, 1}},
              {"cost", "9,00", {1, 3, 1}},
              {"label", "b", {1, 3, 1}},
              {"cost", "9,00", {1, 4, 1}},
              {"label", "B", {1, 4, 1}},
              {"cost", "9,00", {1, 6, 1}},
              {"label", "a", {1, 6, 3}},
              {"cost", "10,00", {1, 8, 1}}}),
        ElementsAre("cost[1,1,1]=10,00", "cost[1,2,1]=9,00", "cost[1,3,1]=9,00", "cost[1,4,1]=9,00", "cost[1,5,1]=9,00",
                    "label[1,2,1]=a", "label[1,3,1]=b", "label[1,4,1]=B", "label[1,6,1]=none"));
}

TEST_F(Sorter, MovesAnInstanceWithAllThatItHolds) {
    const Entries orders{{"day", "01.02.2017", {2, 1}}, {"buyer", "02476291358", {2, 1}},
                         {"day", "31.01.2017", {5, 1}}, {"cost", "1,00", {5, 3, 1}},
                         {"cost", "2,00", {5, 7, 1}},   {"/Order/Line", "own", {5, 7}}};
    EXPECT_THAT(sort(orders), ElementsAre("Line[1,1]=own", "cost[1,1,1]=2,00", "cost[1,2,1]=1,00",
                                          "buyer[2,1]=02476291358", "day[1,1]=31.01.2017", "day[2,1]=01.02.2017"));
    // Without a rule for lines they keep their old numbers 3 and 7, gap included, while their
    // order still moves from 5 to 1.
    EXPECT_THAT(sort(orders, std::span(bothLevels).first(1)),
                testing::IsSupersetOf({"Line[1,7]=own", "cost[1,3,1]=1,00", "cost[1,7,1]=2,00"}));
    EXPECT_THAT(test::describe(sink), IsEmpty());
}

// Both inputs pass the checks, as the empty sink shows, yet come back untouched: one uses a second
// occurrence, the other two labels in one line.
TEST_F(Sorter, LeavesDataAloneThatWouldLoseValues) {
    EXPECT_THAT(sort({{"share", "1,00", {1, 1}, 2}}), ElementsAre("unsorted"));
    EXPECT_THAT(sort({{"label", "a", {1, 1, 1}}, {"label", "b", {1, 1, 2}}}), ElementsAre("unsorted"));
    EXPECT_THAT(test::describe(sink), IsEmpty());
}

TEST_F(Sorter, ChecksOnlyWhenThereIsAnOrderAndSortsOnlySoundData) {
    // This call has to come before the one with an order, since the sink is shared and would
    // already hold the finding.
    EXPECT_THAT(sort({{"day", "never"}}, {}), ElementsAre("unsorted"));
    EXPECT_THAT(test::describe(sink), IsEmpty());
    EXPECT_THAT(sort({{"day", "never"}}), ElementsAre("unsorted"));
    EXPECT_THAT(test::describe(sink), ElementsAre("datumFormatFalsch day[1,1]"));
}

TEST_F(Sorter, ThrowsAtAnEntryWithoutAPlaceInTheTree) {
    // The field is known here, but its container has no maximum index; below, the name itself is
    // unknown.
    EXPECT_THROW(sort({{"lone", "a", {1}}}), std::runtime_error);

    const auto dataKind = test::makeDataKind();
    const IMetaDataValidierung& meta = dataKind->getMetaDataValidierung();
    EXPECT_THAT(
        [&] {
            buildTree(test::makeDaten(meta, {{"/Main/gone", "1"}}), meta);
        },
        ThrowsMessage<std::runtime_error>("Entity '/Main/gone' was not found in the generated code."));
}

}  // namespace

}  // namespace durvanrules_39_0
