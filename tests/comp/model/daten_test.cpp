/*
 * Checks the containers that hold field values, from the sorted FieldMap through the data blocks
 * built on identifiers to the delivery list and the wrapper shown to the rules. FieldMap is
 * compared with std::map over many random steps; the other tests use small fixed blocks. Log
 * output is read back from a faked host.
 */
#include <map>
#include <random>

#include <gmock/gmock.h>

#include "comp/kalvozub2/model/zub_daten_wrapper.h"
#include "comp/kalvozub2/model/zub_nutzdaten_liste.h"
#include "tests/runtime/support/sample_data_kind.h"
#include "tests/sdk/support/fake_host.h"

namespace kalvo::zub2 {
namespace {

using testing::ElementsAre;

// Collects "name=value" in the iterator's order. The iterator stands on its first entry from the
// start, so next comes after the reading.
template <class Iterator>
std::vector<std::string> walk(const Iterator& iterator) {
    std::vector<std::string> values;
    for (; iterator->hasNext(); iterator->next()) {
        values.push_back(iterator->getIdentifier().getName() + '=' + iterator->getWert());
    }
    return values;
}

TEST(FieldMap, AgreesWithAPlainMapInWhateverOrderValuesArrive) {
    // The last name has the same text as the first but is another object, so fields must be
    // compared by text and not by the address of the shared name.
    const ZUBIdentifier::SharedName names[] = {
        std::make_shared<std::string>("/a"), std::make_shared<std::string>("/ab"), std::make_shared<std::string>("/b"),
        std::make_shared<std::string>("/a")};
    // The fixed seed gives the same random numbers in every run.
    std::mt19937 random(1);
    const auto draw = [&](unsigned limit) { return static_cast<Index>(random() % limit); };
    FieldMap fields;
    std::map<ZUBIdentifier, std::string> expected;
    for (int step = 0; step < 600; ++step) {
        // Three different names, 20 second indexes and 8 sub-areas from -2 to 5 make 480 possible
        // fields, so 600 steps are certain to repeat some.
        const ZUBIdentifier field(names[draw(4)], std::make_shared<Indexes>(Indexes{1, draw(20)}), draw(8) - 2);
        const std::string value = std::to_string(step);
        const auto found = fields.find(field);
        // Stored values are step numbers and so never empty; the empty text can stand for a
        // missing field on both sides.
        ASSERT_EQ(found == fields.end() ? "" : found->second, expected.contains(field) ? expected.at(field) : "");
        // Like emplace, insert has to report whether the field was new and keep the earlier value
        // if it was not.
        ASSERT_EQ(fields.insert(field, value), expected.emplace(field, value).second);
        if (step == 300) {
            // Halfway the map is replaced by a copy, and the remaining steps show that the copy
            // can be searched and filled like the first one.
            fields = FieldMap(fields);
        }
    }
    // Compares the entries in sequence, so the order has to agree as well as the content.
    EXPECT_TRUE(std::ranges::equal(fields, expected));

    std::vector<std::string> visited;
    // nextField skips the other entries of the same name, so a name turns up once however many
    // indexes and sub-areas it has.
    for (auto entry = fields.begin(); entry != fields.end(); entry = fields.nextField(entry)) {
        visited.push_back(entry->first.getName());
    }
    EXPECT_THAT(visited, ElementsAre("/a", "/ab", "/b"));
}

TEST(ZUBDaten, AddingReplacesAValueAndInsertingKeepsIt) {
    ZUBDaten block("Block");
    const ZUBIdentifier field("/A/x", {1, 2});
    EXPECT_EQ(block.getWert(&field), "");
    EXPECT_TRUE(block.insertWert(field, "first"));
    EXPECT_FALSE(block.insertWert(field, "second"));
    EXPECT_EQ(block.getWert(&field), "first");
    block.addWert(field, "third");
    EXPECT_THAT(walk(block.createIterator()), ElementsAre("/A/x=third"));
    // The block's name leads the path, and each index stands behind its own step: 1 belongs to A,
    // 2 to x.
    EXPECT_EQ(block.getPfadText(&field), "Block/A[1]/x[2]");
    // The joined text is empty only if both calls answer a null field with the empty text.
    EXPECT_EQ(block.getWert(nullptr) + block.getPfadText(nullptr), "");
}

TEST(ZUBErklDaten, KeepsOnePrivateKennnummerForEachIdentifier) {
    ZUBErklDaten declaration;
    declaration.setPrivateKennnummer({"/A/x", {1, 1}}, "one");
    declaration.setPrivateKennnummer({"/A/x", {1, 2}}, "two");
    EXPECT_THROW(declaration.setPrivateKennnummer({"/A/x", {1, 1}}, "again"), PrivateKennnummerFehler);
    EXPECT_EQ(declaration.getPrivateKennnummer({"/A/x", {1, 1}}), "one");
    // The sub-area is part of the key: the same name and indexes with sub-area 3 are another
    // identifier, which has no number yet.
    EXPECT_EQ(declaration.getPrivateKennnummer({"/A/x", {1, 1}, 3}), "");
}

TEST(ZUBNutzdatenListe, LogsItsFieldsWithoutTheirValues) {
    const test::FakeHost host;
    auto declaration = std::make_unique<ZUBErklDaten>();
    // The expected lines below give this field's path, indexes and sub-area, but must not contain
    // its value.
    declaration->setAbsName("secret");
    ZUBNutzdatenListe delivery;
    delivery.add(std::move(declaration));
    delivery.logContent();
    EXPECT_THAT(host.logged(iface::LogLevel::Info),
                ElementsAre("ZUBNutzdatenListe  Nutzdatenliste mit 1 Nutzdatensaetzen:",
                            "ZUBErklDaten  Nutzdaten eines Erklaerungssteuerfalls inklusive Vorsatzdaten"));
    EXPECT_THAT(host.logged(iface::LogLevel::Debug),
                ElementsAre("ZUBNutzdatenListe  - 1. Nutzdatensatz:", "ZUBDaten  Nutzdaten mit 1 Feldern.",
                            "ZUBDaten  /Vorsatzdat/Vorsatzdaten/AbsName (1, 1), Usb: -2, Index Lieferung: DEFAULT"));
}

TEST(ZUBErklDatenWrapper, ShowsContainersAsFilledAndRefusesWrites) {
    const auto meta = durvanrules_39_0::test::makeDataKind();
    const ZUBIdentifier container("/Main/Items", {1, 1});
    const ZUBIdentifier field("/Main/Head/name", {1, 1});
    ZUBErklDaten declaration;
    declaration.addWert(field, "early");
    ZUBErklDatenWrapper wrapper(declaration, *meta);
    // These are set after the wrapper was built, so the getters below can only find them if the
    // wrapper reads from the declaration itself.
    declaration.setStNr("late");
    declaration.setNutzdatenTicket("T");
    declaration.setPrivateKennnummer(field, "mine");

    // No value was added for the container, yet the wrapper reports one.
    EXPECT_EQ(wrapper.getWert(&container), "x");
    EXPECT_EQ(wrapper.getStNr(), "late");
    EXPECT_EQ(wrapper.getNutzdatenTicket(), "T");
    EXPECT_EQ(wrapper.getPrivateKennnummer(field), "mine");
    EXPECT_EQ(walk(wrapper.createIterator()).size(), 2U);
    // The print iterator gives the real field alone, where the plain iterator above gives two
    // entries.
    EXPECT_THAT(walk(wrapper.createPrintIterator()), ElementsAre("/Main/Head/name=early"));
    EXPECT_THROW(wrapper.setStNr("refused"), std::runtime_error);
}

}  // namespace
}  // namespace kalvo::zub2
