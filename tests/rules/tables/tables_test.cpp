/*
 * Pins down the generated field tables of the rule set: their order, counts, codes, captions,
 * formats and permitted characters. Most tests walk the whole field list and compare tallies, so a
 * field that is added, lost or changed shows up as a different number. The totals hang together:
 * each tally over all fields sums to 828, and a new field has to be entered in each of them.
 */
#include <map>
#include <utility>

#include <gmock/gmock.h>

#include "rules/frame/tables/meta_object.h"
#include "runtime/core/api/exceptions.h"

namespace kalvo_77_2017 {
namespace {

using namespace durvanrules_39_0;
using testing::ElementsAre;
using testing::Pair;

const IMetaDataValidierung& meta() {
    return Meta_kalvo_77_2017::getInstance().getMetaDataValidierung();
}

/// How many fields there are of each answer that `property` gives.
template <typename Property>
auto countBy(Property property) {
    // The call inside decltype is not evaluated and only supplies the key type. The map sorts its
    // keys, so expectations have to list the answers in ascending order.
    std::map<decltype(property(FieldRecord())), int> counts;
    for (const FieldRecord& field : meta().getFields()) {
        ++counts[property(field)];
    }
    return counts;
}

// The value must also come back unchanged, so one that is converted into another spelling does not
// count as accepted. Only the formal error means a refusal; another exception fails the test.
bool accepts(std::string_view id, const std::string& value) {
    try {
        return meta().getMetaFeld(id)->konvertiereWert(value, nullptr, false, nullptr) == value;
    } catch (const FormalUngueltigException&) {
        return false;
    }
}

TEST(Tables, HoldTheFormPartsWithTheirFieldsInOrder) {
    std::vector<std::string> formParts;
    const FormPartRecord* current = nullptr;
    for (const FieldRecord& field : meta().getFields()) {
        // Exchange returns the previous form part, so a name is noted whenever the part changes,
        // beginning with the first field. A part whose fields were not contiguous would appear
        // twice.
        if (std::exchange(current, field.formPart) != field.formPart) {
            formParts.push_back(current->name + " from " + std::to_string(field.number) +
                                (field.maxUsb == 99999 ? " by partner" : ""));
        }
    }
    EXPECT_THAT(formParts,
                ElementsAre("Vorsatzdat from 0", "ESt1A from 14", "EUER from 21", "AVEUER from 146", "SZE from 325",
                            "SE from 348 by partner", "AVSE from 448 by partner", "ER from 631 by partner"));
    // The 517 fields without rows and the 311 with up to 99 rows make up the 828.
    EXPECT_THAT(countBy([](const FieldRecord& field) { return field.maxIndices; }),
                ElementsAre(Pair(Indexes{1, 1}, 517), Pair(Indexes{1, 99}, 311)));
    EXPECT_EQ(Meta_kalvo_77_2017::getInstance().getName(), "kalvo_77_2017_39.1.1");
}

TEST(Tables, GiveEachKennzahlToOneFieldThatDoesNotRepeat) {
    std::set<SbKz> taken;
    for (const FieldRecord& field : meta().getFields()) {
        // An empty second half means that the field has no such code, so it is passed over.
        if (const SbKz& sbKz = field.metaFeld->getSbKz({1, 1}, ""); !sbKz.second.empty()) {
            EXPECT_EQ(std::pair(sbKz.first.size(), sbKz.second.size()), std::pair(2UL, 3UL)) << field.path;
            // The code is the same for each row of a field, so a field with several rows would
            // give it out more than once.
            EXPECT_EQ(field.maxRows, 1) << field.path;
            // Insertion fails for a pair that an earlier field already holds, which names the
            // second of the two in the message.
            EXPECT_TRUE(taken.insert(sbKz).second) << field.path;
        }
    }
    EXPECT_EQ(taken.size(), 450U);
}

TEST(Tables, GiveEveryPrintedFieldACaption) {
    int printed = 0;
    for (const FieldRecord& field : meta().getFields()) {
        // The line "0" marks a field that is not printed, and such a field may go without a
        // caption.
        if (field.description->line != "0") {
            ++printed;
            EXPECT_NE(field.description->label, "") << field.path;
        }
    }
    // Also guards the loop above: if the lines were lost, no caption would be checked and the loop
    // alone would still pass.
    EXPECT_EQ(printed, 799);
}

TEST(Tables, KeepTheTwoAssetRegistersAlike) {
    for (const IMetaFeld* own : meta().findContainer("/AVEUER/AnlEÜRAnlV811")->get(IMetaContainer::KEY_FelderListe)) {
        const FieldRecord& field = own->getRecord();
        // The twin's number is 500000 higher, as 6507012 is for 6007012. The conversion throws if
        // a field in this container has a name that is not numeric.
        const FieldRecord& twin = meta().getMetaFeld(std::to_string(std::stoi(field.uniqueName) + 500000))->getRecord();
        EXPECT_EQ(twin.format, field.format) << field.path;
        EXPECT_EQ(twin.maxRows, field.maxRows) << field.path;
        EXPECT_EQ(twin.description->sbKz.kennzahl, field.description->sbKz.kennzahl) << field.path;
    }
}

TEST(Tables, MarkTheFieldsForTheWriterAndThePipeline) {
    const std::map<std::string_view, int> formatMarks{{"%", 433}, {"P", 264}, {"C", 94}, {"D", 7}, {"O", 6},
                                                      {"A", 5},   {"I", 5},   {"H", 4},  {"Y", 3}, {"R", 2},
                                                      {"S", 2},   {"J", 1},   {"T", 1},  {"X", 1}};
    // Compared as maps, so a mark that is not listed fails the test just as a wrong count does.
    EXPECT_EQ(countBy([](const FieldRecord& field) { return field.formatMark; }), formatMarks);
    EXPECT_THAT(countBy([](const FieldRecord& field) { return field.traits->insertedMark; }),
                ElementsAre(Pair("", 804), Pair("E", 14), Pair("J", 8), Pair("P", 1), Pair("S", 1)));
    // All fields that are not transient fall under the empty key, so the one that is appears by
    // name beside the 827 others.
    EXPECT_THAT(countBy([](const FieldRecord& field) { return field.traits->transient ? field.uniqueName : ""; }),
                ElementsAre(Pair("", 827), Pair("Bundesfinanzamtsnummer", 1)));
}

TEST(Tables, GiveTheFieldsFormatsThatTellRightFromWrong) {
    // Many pairs lie on both sides of a limit: 200000,00 passes and 200000,01 does not. The
    // umlauts for 6000017 take two bytes each in UTF-8 and still fit, while 26 digits do not, so
    // the length is counted in characters.
    const struct {
        const char *id, *right, *wrong;
    } cases[] = {
        {"6000101", "-999999999999,99", "1000000000000,00"},
        {"6000701", "0,00", "-1,00"},
        {"6004804", "200000,00", "200000,01"},
        {"6607634", "0,01", "0,00"},
        {"6607636", "-0,01", "0,00"},
        {"ordNrArt", "O", "SO"},
        {"unterfallart", "77", "10"},
        {"vorgang", "01", "1"},
        {"Erstelldatum", "20180131", "20181301"},
        {"Erstellzeit", "235959", "240000"},
        {"Zeitraum", "2017", "17"},
        {"AbsPlz", "12345", "1234"},
        {"6000024", "1234", "1234a"},
        {"6000017", "äääääääääääääääääääääääää", "12345678901234567890123456"},
        {"6000302", "01.07.", "01.07.2017"},
        {"6000303", "01.01.1900", "31.12.1899"},
        {"6000021", "X", "1"},
        {"6000502", "1", "2"},
        {"6000019", "2", "0"},
        {"6000602", "31", "30"},
        {"6000603", "3", "4"},
        {"6000604", "3", "4"},
    };
    for (const auto& field : cases) {
        EXPECT_TRUE(accepts(field.id, field.right)) << field.id;
        EXPECT_FALSE(accepts(field.id, field.wrong)) << field.id;
    }
}

TEST(Tables, PermitLatin9WithoutItsTypographicSigns) {
    const PermittedCharacters& characters = meta().getErlaubteZeichen();
    EXPECT_EQ(characters.size(), 188U);
    // Line feed and carriage return are permitted, but the tab in the next list is not.
    for (const char32_t character : std::u32string_view(U"\n\r ~§ßÿŠž€")) {
        EXPECT_TRUE(characters.contains(character)) << static_cast<int>(character);
    }
    // The last character has the same lower 16 bits as the euro sign, 20AC. A lookup that cut the
    // code down to 16 bits would wrongly accept it.
    for (const char32_t character : std::u32string_view(U"\t\x7F\u00A0\u00AD¤©·½\uFFFF\U000120AC")) {
        EXPECT_FALSE(characters.contains(character)) << static_cast<int>(character);
    }
}

}  // namespace
}  // namespace kalvo_77_2017
