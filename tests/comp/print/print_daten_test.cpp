/*
 * Checks how the print data answers questions about fields and how it renumbers keyed repetitions.
 * The first group asks for properties, surface texts and paths, and compares the host log as well,
 * since a wrong or missing warning counts as a failure. The second group fills a declaration with
 * repetitions that carry a key, then builds the print data. Building it is what sorts, renumbers
 * and translates, and it does so in the declaration itself, so these tests read their results from
 * there.
 */
#include "comp/kalvozub2/logging/host_logger.h"
#include "tests/comp/print/print_case.h"

namespace kalvo::test {
namespace {

using namespace durvanrules_39_0;
using namespace durvanrules_39_0::test;
using zub2::ZUBIdentifier;

// Each test gets its own PrintCase, so log entries, patches and inserted values do not carry over.
struct PrintData : testing::Test, PrintCase {};

TEST_F(PrintData, AnswersAFieldsPropertiesFromTheMetaData) {
    const ZUBIdentifier total("/Main/Head/total", {1, 1});
    const ZUBIdentifier date("/Main/Head/date", {1, 1});
    EXPECT_EQ(data.getFeldtyp(total), "GeldBetragMitCent");
    EXPECT_EQ(data.getSachbereich(total) + "." + data.getKennzahl(total), "20.111");
    EXPECT_EQ(data.getNachkommastellen(total), 2);
    EXPECT_EQ(data.getFormat(total), "");
    // A field without decimals answers -1, not 0.
    EXPECT_EQ(data.getNachkommastellen(date), -1);
    EXPECT_EQ(data.getFormat(date), "TT.MM.JJJJ");
    // With suppression on, both parts of the number are empty. The unknown field leaves no warning
    // either, so getKennzahl answers before it reports missing meta data.
    data.setSuppressKennzahl(true);
    EXPECT_EQ(data.getSachbereich(total) + data.getKennzahl(ZUBIdentifier("/unknown", {1})), "");
    EXPECT_THAT(host.log, IsEmpty());
}

TEST_F(PrintData, ReportsMissingMetaDataUnlessTheFieldIsInternal) {
    const ZUBIdentifier internal("/_x", {1});
    EXPECT_EQ(data.getFeldtyp(internal) + data.getSachbereich(internal) + data.getSonderdruck(internal), "");
    EXPECT_EQ(data.getNachkommastellen(internal), 0);
    // The log is checked before getKennzahl is called, because that call warns even for the
    // internal field, while the calls above stay silent about it.
    EXPECT_THAT(host.log, IsEmpty());
    EXPECT_EQ(data.getKennzahl(internal), "");
    EXPECT_FALSE(data.isErsteSeiteFeld(ZUBIdentifier("x", {1})));
    EXPECT_THAT(host.warnings(), ElementsAre("Meta-Informationen zum Feld /_x nicht gefunden",
                                             "Meta-Informationen zum Feld x nicht gefunden"));
}

TEST_F(PrintData, GivesSurfaceTexts) {
    EXPECT_EQ(data.getOberflaechenwert("colour", "g"), "grün");
    // A value that is not in the list comes back as it is, and so does any value of an internal
    // field. A field without a list, such as name, gives an empty text and an error.
    EXPECT_EQ(data.getOberflaechenwert("colour", "x"), "x");
    EXPECT_EQ(data.getOberflaechenwert("/_x", "g"), "g");
    EXPECT_EQ(data.getOberflaechenwert("name", "g"), "");
    // One text is now too few for the listed values. Even "r", which would be "rot", then comes
    // back untranslated, so the whole list is given up and not just the entries without a text.
    ruleSet.patch("colour", "EnumerationOberflaechenwerte", IMetaFeld::Texts{"rot"});
    EXPECT_EQ(data.getOberflaechenwert("colour", "r"), "r");
    EXPECT_THAT(host.errors(), ElementsAre("Oberflaechenwerte konnte nicht bestimmt werden, Feldname: name"));
    EXPECT_THAT(host.warnings(), ElementsAre("Oberflaechenwerte sind inkonsistent für Feld colour"));
}

TEST_F(PrintData, FindsTheFirstInstanceOfAPath) {
    declaration.insertWert({"/Main/Head/date", {1, 1}}, "a");
    declaration.insertWert({"/Main/Head/name", {1, 1}}, "b");
    // The label exists only with 2 as its last index. The search looks for the first instance, so
    // it finds nothing and leaves the iterator null.
    declaration.insertWert({"/Main/Items/label", {1, 2}}, "c");
    std::shared_ptr<iface::IPrintDatenIterator> iterator;
    EXPECT_FALSE(data.hasField("/Main/Items/label") || data.createIteratorAt("/Main/Items/label", iterator) ||
                 iterator);
    ASSERT_TRUE(data.hasField("/Main/Head/name") && data.createIteratorAt("/Main/Head/name", iterator));
    std::string values;
    // The iterator starts at the name and runs on to the end of the block, so it passes "b" and
    // "c" but not the date before them.
    for (; iterator->hasNext(); iterator->next()) {
        values += data.getWert(iterator->getIdentifier());
    }
    EXPECT_EQ(values, "bc");

    std::string path;
    EXPECT_FALSE(data.getPfadName("unknown", path));
    EXPECT_TRUE(data.getPfadName("price", path));
    EXPECT_EQ(path, "/Main/Items/price");

    auto description = sampleDescription;
    // When field names are not unique, a bare id no longer leads to a path, and a path is looked
    // up with one index for each of its levels. /Main/Head/total with {1, 1, 1} is found,
    // /Main/Head/name with {1, 1} is not, and a name without levels throws.
    description.feldnamenEindeutig = false;
    const MetaDataOnly ambiguous(sampleTables(), description);
    const zub2::PrintDaten byLevels(declaration, 0, 1, &ambiguous, request, "", defdaten);
    // Inserted after byLevels was built and still found, as the print data reads the declaration
    // itself and not a copy.
    declaration.insertWert({"/Main/Head/total", {1, 1, 1}}, "d");
    EXPECT_TRUE(byLevels.hasField("/Main/Head/total"));
    EXPECT_FALSE(byLevels.hasField("/Main/Head/name") || byLevels.getPfadName("price", path));
    EXPECT_THROW(byLevels.hasField("name"), std::invalid_argument);
}

// /F/A is keyed by the colour `key`, and /F/A/B inside it by the colour `inner`.
constexpr MetaContainerBeschreibung keyedContainers[] = {{.path = "/F", .maxIndex = 1, .maxUsb = 9},
                                                         {.path = "/F/A", .maxIndex = 9, .indexFields = "key"},
                                                         {.path = "/F/A/B", .maxIndex = 9, .indexFields = "inner"}};
constexpr IndexedSbKz kennzahlByColour[] = {{{1}, {"20", "101"}}, {{2}, {"20", "102"}}, {{3}, {"20", "103"}}};
// The Kennzahl of text depends on the colour in key: beside "grün", the second colour, it is 102.
constexpr FieldTraits keyedKennzahl{.indexedSbKz = kennzahlByColour, .sbKzIndexField = "/F/A/key"};
constexpr MetaFeldBeschreibung outerFields[] = {{.id = "key", .format = &colourFormat},
                                                {.id = "text", .format = &textFormat, .traits = &keyedKennzahl}};
constexpr MetaFeldBeschreibung innerFields[] = {{.id = "inner", .format = &colourFormat}};
constexpr FieldTable keyedFields[] = {{"/F/A", outerFields}, {"/F/A/B", innerFields}};

struct Renumbering : PrintData {
    void addRepetition(Index repetition, const std::string& key, const std::string& text, Index subArea = -2) {
        // The three indexes belong to /F, /F/A and the field. Key and text must share them and the
        // sub-area, or they would not move together.
        declaration.insertWert({"/F/A/key", {1, repetition, 1}, subArea}, key);
        declaration.insertWert({"/F/A/text", {1, repetition, 1}, subArea}, text);
    }

    // The tests often drop the result, because the constructor has already changed the declaration
    // by then.
    zub2::PrintDaten prepare() { return {declaration, 0, 1, &keyed, request, "", defdaten}; }

    // As "repetition:value", in the block's order.
    std::string valuesOf(const std::string& path) const {
        std::string text;
        for (const auto& [field, value] : declaration.getFelder()) {
            if (field.getName() == path) {
                // Index 1 is the repetition of /F/A, also for fields of /F/A/B, whose own
                // repetition is therefore not shown.
                text += zub2::joinParts(field.getIndexes()[1], ':', value, ' ');
            }
        }
        return text;
    }

    MetaDataOnly keyed{{.containers = keyedContainers, .fields = keyedFields}};
};

// A listed colour takes its place in the list as its repetition: rot 1, grün 2, blau 3. "purple"
// is not listed and moves from 3 to 6, behind the three listed places. The second "r" of sub-area
// 1 is dropped with its text, so the first one wins. Sub-area 2 is numbered on its own and has a
// repetition 1 again.
TEST_F(Renumbering, FollowsTheValueListAndKeepsPartnersApart) {
    addRepetition(1, "bl", "one", 1);
    addRepetition(2, "r", "two", 1);
    addRepetition(3, "purple", "unlisted", 1);
    addRepetition(4, "r", "repeated", 1);
    addRepetition(1, "g", "three", 2);
    addRepetition(2, "r", "four", 2);
    const auto prepared = prepare();
    EXPECT_EQ(valuesOf("/F/A/key"), "1:rot 3:blau 6:purple 1:rot 2:grün ");
    EXPECT_EQ(valuesOf("/F/A/text"), "1:two 3:one 6:unlisted 1:four 2:three ");
    EXPECT_EQ(prepared.getKennzahl(ZUBIdentifier("/F/A/text", {1, 2, 1}, 2)), "102");
}

// The outer repetitions swap places, as "g" goes from 1 to 2 and "r" from 2 to 1, and the inner
// fields move along. The old repetition 1 held "bl" and "r", which now stand under 2 in list order
// as rot and blau.
TEST_F(Renumbering, ReadsAnInnerKeyInItsOwnOuterRepetition) {
    addRepetition(1, "g", "");
    addRepetition(2, "r", "");
    declaration.insertWert({"/F/A/B/inner", {1, 1, 1, 1}}, "bl");
    declaration.insertWert({"/F/A/B/inner", {1, 1, 2, 1}}, "r");
    declaration.insertWert({"/F/A/B/inner", {1, 2, 1, 1}}, "g");
    prepare();
    EXPECT_EQ(valuesOf("/F/A/B/inner"), "1:grün 2:rot 2:blau ");
}

TEST_F(Renumbering, SortsOtherKeysAsNumbersOrAsTexts) {
    for (const auto& [type, expected] :
         {std::pair{"Zahl", "1:9 2:10 4:100 "}, std::pair{"String", "1:10 3:100 4:9 "}}) {
        // The previous round renumbered the block in place, so it has to be emptied first.
        declaration.setFelder({});
        keyed.patch("key", "Feldtyp", std::string(type));
        Index repetition = 0;
        // As numbers the keys sort to 9, 10, 10, 100, and as texts to 10, 10, 100, 9. The second
        // 10 is dropped but keeps its rank, which leaves a gap at 3 for numbers and at 2 for
        // texts.
        for (const char* key : {"10", "9", "100", "10"}) {
            addRepetition(++repetition, key, "");
        }
        prepare();
        EXPECT_EQ(valuesOf("/F/A/key"), expected);
    }
}

TEST_F(Renumbering, LeavesTheBlockAloneWhenItFails) {
    addRepetition(1, "bl", "one");
    // One index is too few to hold a repetition of /F/A, so renumbering throws.
    declaration.insertWert({"/F/A/text", {1}}, "too few indexes");
    EXPECT_THROW(prepare(), std::out_of_range);
    // "bl" is no number. The short field is still there, yet the error is now bad_cast, so the
    // keys are converted before the indexes of that field are read.
    keyed.patch("key", "Feldtyp", std::string("Zahl"));
    EXPECT_THROW(prepare(), std::bad_cast);
    // The key is neither translated to "blau" nor moved to 3, so a failure on the way leaves no
    // half-changed block.
    EXPECT_EQ(valuesOf("/F/A/key"), "1:bl ");
}

}  // namespace
}  // namespace kalvo::test
