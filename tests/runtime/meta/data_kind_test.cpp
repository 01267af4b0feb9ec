/*
 * Builds data kinds from static tables and checks the two ways of asking them: by key through the
 * generic interface, whose values come as boost::any, and through the typed interface with fields,
 * containers and form parts. Both lead to the same objects, so several tests compare pointers
 * across them. Faulty tables are refused while the data kind is built. Unknown names give a
 * neutral answer or an exception depending on the question, and error texts are compared word for
 * word.
 */
#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <gmock/gmock.h>

#include "runtime/core/api/exceptions.h"
#include "tests/runtime/meta/failure.h"
#include "tests/runtime/support/sample_data_kind.h"

namespace durvanrules_39_0::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Keys = IMetaDatenartVZApp;

// Asks through the generic interface with one name as parameter. The key carries the result type,
// and any_cast throws if the stored value has another one. A name that is not found comes back as
// a null pointer of that type, so callers can compare with nullptr.
template <typename T>
T lookUp(const IMetaDatenartVZApp& dataKind, MetaKey<T> key, const std::string& name) {
    return boost::any_cast<T>(dataKind.getWertParams(key, {name}));
}

TEST(MetaEntity, GuardsItsKeysAndKeepsTheLastValue) {
    const MetaKeySet keys = keySet(IMetaEntity::KEY_Name, IMetaEntity::KEY_PfadName);
    MetaEntity entity(keys);
    entity.set(IMetaEntity::KEY_Name, "first");
    // Setting by name reaches the same slot as the typed key. The value is a std::string because
    // the typed get() accepts exactly the stored type.
    entity.setWert(std::string("Name"), std::string("second"));
    EXPECT_EQ(entity.get(IMetaEntity::KEY_Name), "second");
    // An allowed key without a value differs from an unknown one: find() gives null and get()
    // fails on the cast, whereas a name outside the key set is refused for reading and writing
    // alike.
    EXPECT_EQ(entity.find(IMetaEntity::KEY_PfadName), nullptr);
    EXPECT_THROW(entity.get(IMetaEntity::KEY_PfadName), boost::bad_any_cast);
    EXPECT_THROW(entity.setWert("Farbe", 1), SchluesselNichtDefiniertException);
    EXPECT_EQ(failureOf<SchluesselNichtDefiniertException>([&] { entity.getWert("Farbe"); }),
              "Unbekannter Schluessel 'Farbe' beim Zugriff auf die Metadatenschnittstelle.");
}

TEST(DataKind, IsNamedByItsYearOrElseByItsApplicationVersion) {
    const auto yearly = makeDataKind();
    // The name joins application, data kind, year and version. Without a year the application
    // version takes its place, as in "test_1_4b_39.0" below.
    EXPECT_EQ(yearly->getName(), "test_1_2017_39.0");
    EXPECT_EQ(yearly->getMetaDataValidierung().getJahr(), 2017);
    EXPECT_EQ(getVersionOderVZ(yearly->getMetaDataValidierung()), "2017");
    // The date used to complete partial dates is the first of January of the year.
    EXPECT_EQ(*yearly->getMetaDataValidierung().getVZFuerDatumsErgaenzung(), boost::posix_time::ptime({2017, 1, 1}));
    EXPECT_TRUE(yearly->getWert("AppVersion").empty());
    EXPECT_TRUE(yearly->getWert("MaxAnzahlUSB").empty());

    // The description names no year, so "VZ" has no value, getJahr() falls back to 2000 and the
    // version reported in exceptions is "4b".
    const auto timeless =
        makeDataKind({}, {.zvVersion = "39.0", .datenart = "1", .appVersion = "4b", .anwendung = "test"});
    EXPECT_EQ(timeless->getName(), "test_1_4b_39.0");
    EXPECT_EQ(timeless->getMetaDataValidierung().getJahr(), 2000);
    EXPECT_TRUE(timeless->getWert("VZ").empty());
    try {
        throwValidatorException("kaputt", timeless->getMetaDataValidierung());
    } catch (const ValidatorException& failure) {
        EXPECT_THAT((std::vector{failure.getAnwendung(), failure.getVersionOderVZ(), failure.getDatenart(),
                                 failure.getMessage()}),
                    ElementsAre("test", "4b", "1", "kaputt"));
    }
}

TEST(DataKind, ShowsOnlyTheTakeOverKeysThatApplyToIt) {
    const auto plain = makeDataKind();
    // 38 keys apply to any data kind here; a take-over kind adds 3 and a source kind 5. A newly
    // introduced key shifts these numbers.
    EXPECT_EQ(plain->getErlaubteSchluessel().size(), 38U);
    EXPECT_EQ(makeDataKind({}, {.istUebernahmedatenart = true})->getErlaubteSchluessel().size(), 41U);
    EXPECT_EQ(makeDataKind({}, {.istQuelldatenart = true})->getErlaubteSchluessel().size(), 43U);

    EXPECT_TRUE(plain->getWert("QuellDatenarten").empty());
    for (const std::string key :
         {"ZuordnungEinfuelldaten", "ZuordnungBenoetigteZielFelder", "ZuordnungReferenzierteQuellfelder"}) {
        // The parameter list is empty, yet the message is about the data kind, so that check comes
        // ahead of any complaint about parameters.
        EXPECT_EQ(failureOf<std::runtime_error>([&] { plain->getWertParams(key, {}); }),
                  "Der Schluessel '" + key +
                      "' darf nur fuer Quelldatenarten und nur auf den Quelldatenartmetadaten aufgerufen werden.");
    }
}

TEST(DataKind, LooksUpFieldsAndContainers) {
    const auto dataKind = makeDataKind();
    const IMetaFeld* price = lookUp(*dataKind, Keys::KEY_MetaFeld, "price");
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->get(IMetaFeld::KEY_PfadName), "/Main/Items/price");
    // The general lookup takes the short name or the full path and finds the same object. The
    // unique lookup takes the short name alone, and a path through the wrong container finds
    // nothing even though a field "price" exists.
    EXPECT_EQ(lookUp(*dataKind, Keys::KEY_MetaFeld, "/Main/Items/price"), price);
    EXPECT_EQ(lookUp(*dataKind, Keys::KEY_MetaFeldUnique, "price"), price);
    EXPECT_EQ(lookUp(*dataKind, Keys::KEY_MetaFeldUnique, "/Main/Items/price"), nullptr);
    EXPECT_EQ(lookUp(*dataKind, Keys::KEY_MetaFeld, "/Main/Head/price"), nullptr);
    EXPECT_EQ(lookUp(*dataKind, Keys::KEY_MetaContainer, "/Main/Items")->getName(), "Items");
    // Containers are found by their path, slash included.
    EXPECT_EQ(lookUp(*dataKind, Keys::KEY_MetaContainer, "Main"), nullptr);
    EXPECT_EQ(lookUp(*dataKind, Keys::KEY_MetaRegel, "price"), nullptr);
}

TEST(DataKind, RefusesLookupsWithoutExactlyOneText) {
    const auto dataKind = makeDataKind();
    // The message for a missing parameter names the constant, not the key text:
    // "MetaFeldEindeutig" is reported as KEY_MetaFeldUnique. Both are therefore listed.
    const struct {
        std::string key, constant, meaning;
    } lookups[] = {
        {"MetaFeld", "KEY_MetaFeld", "Feldpfad"},
        {"MetaFeldEindeutig", "KEY_MetaFeldUnique", "UniqueName"},
        {"MetaContainer", "KEY_MetaContainer", "Pfadname"},
        {"MetaRegel", "KEY_MetaRegel", "Regelpfad"},
    };
    for (const auto& lookup : lookups) {
        const auto failureFor = [&](const MetaParams& params) {
            return failureOf<std::runtime_error>([&] { dataKind->getWertParams(lookup.key, params); });
        };
        EXPECT_EQ(failureFor({}), "Anzahl der Parameter muss 1 sein");
        // Two parameters of the wrong type complain about their number, so the count is checked
        // before the type. A single 1 passes the count and fails on its type.
        EXPECT_EQ(failureFor({1, 2}), "Anzahl der Parameter muss 1 sein");
        EXPECT_EQ(failureFor({1}),
                  "Falscher Datentyp fuer Parameter (erwartet: std::string als " + lookup.meaning + ").");
        EXPECT_EQ(failureOf<std::runtime_error>([&] { dataKind->getWert(lookup.key); }),
                  "Fuer den Schluessel '" + lookup.constant +
                      "' muss ein Parameter angegeben werden. Dies erfolgt mit getWertParams().");
    }
}

TEST(DataKind, RejectsTablesThatDoNotFitTogether) {
    // Both containers are present, but the child comes before its parent; a table must list the
    // parent first.
    static constexpr MetaContainerBeschreibung orphan[] = {{.path = "/A/B"}, {.path = "/A"}};
    static constexpr MetaFeldBeschreibung one[] = {{.id = "x", .format = &textFormat}};
    static constexpr MetaFeldBeschreibung formless[] = {{.id = "x"}};
    const auto failureFor = [](std::vector<FieldTable> fields) {
        // The containers come from the valid sample, so a failure can only stem from the field
        // tables.
        return failureOf<std::invalid_argument>([&] { makeDataKind({sampleTables().containers, fields}); });
    };
    EXPECT_THROW(makeDataKind({orphan}), std::invalid_argument);
    EXPECT_THAT(failureFor({{"/Elsewhere", one}}), HasSubstr("</Elsewhere> ist kein Container"));
    // The same id in two different containers is refused, because a short name must lead to one
    // field in the whole data kind.
    EXPECT_THAT(failureFor({{"/Main/Head", one}, {"/Main/Items", one}}), HasSubstr("mehrfach"));
    EXPECT_THAT(failureFor({{"/Main/Head", formless}}), HasSubstr("kein Format"));
}

TEST(TypedMetaData, AnswersForFieldsAndContainers) {
    const auto dataKind = makeDataKind();
    const IMetaDataValidierung& meta = dataKind->getMetaDataValidierung();
    const FieldRecord& asset = *meta.findField("asset");
    // The validation number of a field is its place in getFields(), so the two must stay in step.
    EXPECT_EQ(&meta.getFields()[meta.getValidierungsNummer("asset")], &asset);
    EXPECT_EQ(asset.formPart, &meta.getFormParts()[1]);
    EXPECT_EQ(meta.findFormPart("Partner"), asset.formPart);
    // The container's own limits are {1, 0}. The level with 0 has no index and drops out for the
    // field, whose 9 rows are then added: {1, 9}.
    EXPECT_THAT(meta.getMaxIndices("asset"), ElementsAre(1, 9));
    EXPECT_THAT(meta.getContainerMaxIndices("/Partner/Data"), ElementsAre(1, 0));
    EXPECT_EQ(meta.getUniqueName("/Partner/Data/asset"), "asset");
    // A container has no short name, so its path is returned unchanged.
    EXPECT_EQ(meta.getUniqueName("/Partner/Data"), "/Partner/Data");
    EXPECT_EQ(meta.getPfadName("asset"), "/Partner/Data/asset");
    EXPECT_EQ(meta.getPfadName("/Partner"), "/Partner");
    // A container with subcontainers lists their paths, one with fields lists short names.
    EXPECT_THAT(meta.getElemente("/Main"), ElementsAre("/Main/Head", "/Main/Items"));
    EXPECT_THAT(meta.getElemente("/Main/Items"), ElementsAre("label", "price"));

    EXPECT_EQ(meta.getMaxUSB("asset"), 99);
    EXPECT_EQ(meta.getMaxUSB("/Partner/Data"), 99);
    EXPECT_EQ(meta.getMaxUSB("price"), noLevel);
    // getMaxUSB() knows fields by short name and containers by path, so a field's full path finds
    // nothing. getUsbWert() below accepts that path and gets to 99.
    EXPECT_EQ(meta.getMaxUSB("/Partner/Data/asset"), noLevel);
    EXPECT_EQ(getUsbWert("/Partner/Data/asset", meta), 99);

    EXPECT_TRUE(isZahlFormat("price", meta));
    EXPECT_FALSE(isZahlFormat("label", meta));
    EXPECT_EQ(getFormatAttribut(meta, "colour", "g", "Ton"), "kalt");
    // An unknown category and an unknown value both give an empty text rather than an error.
    EXPECT_EQ(getFormatAttribut(meta, "colour", "g", "Glanz"), "");
    EXPECT_EQ(getFormatAttribut(meta, "colour", "x", "Ton"), "");
}

TEST(TypedMetaData, AnswersNeutrallyOrThrowsForUnknownNames) {
    const auto dataKind = makeDataKind();
    const IMetaDataValidierung& meta = dataKind->getMetaDataValidierung();
    // The known beginning "/Partner" does not help: no limit is derived for a path that does not
    // exist.
    EXPECT_EQ(meta.getMaxUSB("/Partner/x"), noLevel);
    EXPECT_EQ(meta.getMaxZeile("x"), 0);
    EXPECT_EQ(meta.findFormPart("/"), nullptr);
    EXPECT_FALSE(isZahlFormat("x", meta) || meta.isIndexField("x") || meta.isExplicitlyMandatory("x"));
    EXPECT_THAT(meta.getElemente("x"), IsEmpty());
    EXPECT_THAT(meta.getReferenzierteFeldIdentifier("x"), IsEmpty());
    // Calls that must return a name or an object have no neutral answer and throw instead.
    EXPECT_EQ(failureOf<std::invalid_argument>([&] { meta.getUniqueName("x"); }),
              "Feld <x> in Regelmenge nicht definiert");
    EXPECT_EQ(failureOf<std::invalid_argument>([&] { meta.getPfadName("x"); }),
              "Container <x> in Regelmenge nicht definiert");
    EXPECT_EQ(failureOf<std::invalid_argument>([&] { meta.getMetaFeld("x"); }),
              "The set of fields does not contain <x>.");
}

TEST(Containers, KnowTheirLimitsAndTheirIndexFields) {
    // The USB index field of a form part may lie in a container further down. In indexFields the
    // path stands before the first name, and "second" follows without one.
    static constexpr MetaContainerBeschreibung containers[] = {
        {.path = "/A", .maxIndex = 2, .maxUsb = 7, .usbIndexField = "/A/B/C/third"},
        {.path = "/A/B"},
        {.path = "/A/B/C", .maxIndex = 5, .indexFields = "/A/B/C/first,second"},
    };
    // Static because a constexpr table can hold only addresses of objects with static storage.
    static constexpr FieldTraits renamed{.name = "second"};
    static constexpr MetaFeldBeschreibung rows[] = {
        {.id = "first", .format = &textFormat},
        {.id = "4711", .format = &textFormat, .traits = &renamed},
        {.id = "third", .format = &textFormat, .maxRows = 3},
    };
    static constexpr FieldTable fields[] = {{"/A/B/C", rows}};
    const auto dataKind = makeDataKind({containers, fields});
    const IMetaDataValidierung& meta = dataKind->getMetaDataValidierung();
    // Takes "/A" and its child "/A/B" from the container lists; the child sets no limits of its
    // own.
    const IMetaContainer& formPart = *dataKind->get(Keys::KEY_ContainerListe).at(0);
    const IMetaContainer& group = *formPart.get(IMetaContainer::KEY_ContainerListe).at(0);

    EXPECT_EQ(formPart.get(IMetaContainer::KEY_MaxUSB), 7);
    EXPECT_EQ(formPart.get(IMetaContainer::KEY_MaxIndex), 2);
    EXPECT_EQ(formPart.get(IMetaContainer::KEY_USBIndexFeld), meta.getMetaFeld("third"));
    EXPECT_THAT(*meta.getUSBIndexFeldNamen(), ElementsAre("third"));
    // Missing limits come back as an empty value, a missing index field as a typed null pointer.
    EXPECT_TRUE(group.getWert("MaxUSB").empty());
    EXPECT_TRUE(group.getWert("MaxIndex").empty());
    EXPECT_EQ(group.get(IMetaContainer::KEY_USBIndexFeld), nullptr);
    // The path gives {2, 0, 5}, with 0 for "/A/B", which has no limit. The field "third" drops
    // that level and adds its 3 rows: {2, 5, 3}.
    EXPECT_THAT(meta.getContainerMaxIndices("/A/B/C"), ElementsAre(2, 0, 5));
    EXPECT_THAT(meta.getMaxIndices("third"), ElementsAre(2, 5, 3));
    // "second" is the name in the traits of the field with id "4711", so index fields are resolved
    // by name, while getMetaFeld() finds the field by its id.
    EXPECT_THAT(meta.getContainerIndexFields("/A/B/C"),
                ElementsAre(meta.getMetaFeld("first"), meta.getMetaFeld("4711")));
    EXPECT_TRUE(dataKind->get(Keys::KEY_IndexFields));
}

TEST(Rules, AreFoundByNameAndPathWithTheFieldsTheyRead) {
    static constexpr ReferenzBeschreibung byColour{.fieldNumber = 2, .indexes = "1,1"};
    // Field numbers point into the list of all fields: 2 is colour, 6 price and 8 share. The
    // entries 99 and -1 lie outside the list and are left out without an error. Index lists keep
    // whole numbers only, so "1,x,3,4y" becomes {1, 3}.
    static constexpr ReferenzBeschreibung references[] = {
        {.fieldNumber = 6, .indexes = "1,x,3,4y", .nested = &byColour},
        {.fieldNumber = 99},
        {.fieldNumber = -1},
        {.fieldNumber = 8, .indexes = "-4,1", .number = 3, .semanticIndex = "key", .nested = &byColour},
    };
    static constexpr MetaRegelBeschreibung rules[] = {
        {.name = "R1", .path = "/Main/Items/R1", .references = references, .fehlerfeld = "total"}};
    const auto dataKind = makeDataKind({sampleTables().containers, sampleTables().fields, rules});
    const IMetaDataValidierung& meta = dataKind->getMetaDataValidierung();

    const IMetaRegel* rule = lookUp(*dataKind, Keys::KEY_MetaRegel, "R1");
    ASSERT_NE(rule, nullptr);
    EXPECT_THAT(meta.findContainer("/Main/Items")->get(IMetaContainer::KEY_RegelListe), ElementsAre(rule));
    EXPECT_EQ(rule->get(IMetaRegel::KEY_Fehlerfeld), meta.getMetaFeld("total"));
    // Colour is missing here, since it is used only inside the nested reference and not read as a
    // field of its own.
    EXPECT_THAT(rule->get(IMetaRegel::KEY_RefFelder).at(""),
                ElementsAre(meta.getMetaFeld("price"), meta.getMetaFeld("share")));
    // The nested reference becomes the semantic part, as an identifier of its own with indexes {1,
    // 1}.
    const RtInternalIdentifier price("price", {1, 3}, noLevel, "",
                                     SemanticIndexSpec(RtInternalIdentifier("colour", {1, 1}, noLevel)));
    // The index -4 becomes semanticIndex. This reference has both a semantic text and a nested
    // field, and the text wins.
    const RtInternalIdentifier share("share", {semanticIndex, 1}, 3, "", SemanticIndexSpec("key"));
    EXPECT_THAT(meta.getReferenzierteFeldIdentifier("/Main/Items/R1"),
                testing::UnorderedElementsAre(testing::Pointee(price), testing::Pointee(share)));
}

}  // namespace
}  // namespace durvanrules_39_0::test
