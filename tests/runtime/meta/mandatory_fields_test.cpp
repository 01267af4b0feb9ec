/*
 * Tests the answer a data kind gives to the question "PflichtFelder": which fields become
 * mandatory beside a set of fields that are present. The constexpr tables describe two containers
 * and their fields, and makeDataKind builds a data kind from them. mandatoryBeside asks the
 * question and turns the identifiers in the answer into texts of name, indexes and number, which
 * the tests compare.
 */
#include "runtime/core/meta/mandatory_fields.h"

#include <gmock/gmock.h>

#include "tests/runtime/support/data_and_findings.h"
#include "tests/runtime/support/sample_data_kind.h"

namespace durvanrules_39_0::test {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

constexpr std::uint32_t everyInstance[] = {0};
constexpr std::uint32_t firstInstance[] = {1};
// An entry of 0 applies to whichever instance is present, an entry of 1 to the first only: a[2,1]
// calls for "every" alone, a[1,1] for "every" and "first".
constexpr FieldTraits inEveryForm{.formMandatoryIn = everyInstance};
constexpr FieldTraits inFirstForm{.formMandatoryIn = firstInstance};
constexpr FieldTraits always{.mandatoryIn = firstInstance, .formMandatoryIn = firstInstance};

constexpr MetaContainerBeschreibung containers[] = {{.path = "/A", .maxIndex = 3, .maxUsb = 9},
                                                    {.path = "/B", .maxIndex = 1}};
constexpr MetaFeldBeschreibung fieldsOfA[] = {
    {.id = "a", .format = &textFormat},
    {.id = "every", .format = &textFormat, .traits = &inEveryForm},
    {.id = "first", .format = &textFormat, .traits = &inFirstForm},
};
constexpr MetaFeldBeschreibung fieldsOfB[] = {{.id = "b", .format = &textFormat},
                                              {.id = "always", .format = &textFormat, .traits = &always}};
constexpr FieldTable fields[] = {{"/A", fieldsOfA}, {"/B", fieldsOfB}};

std::vector<std::string> mandatoryBeside(const IMetaDatenartVZApp& dataKind,
                                         const std::set<RtExternalIdentifier>& present) {
    const boost::any answer = dataKind.getWertParams("PflichtFelder", {toIdentifierSet(present)});
    if (answer.empty()) {
        // Keeps an empty boost::any apart from an answer that holds an empty set, which would give
        // an empty list.
        return {"no answer"};
    }
    std::vector<std::string> names;
    for (const IIdentifier* identifier : boost::any_cast<const IdentifierSet&>(answer)) {
        // The caller owns the identifiers in the answer, so each is deleted once its text has been
        // taken.
        const std::unique_ptr<const IIdentifier> owned(identifier);
        EXPECT_THAT(owned->getName(), testing::StartsWith("/"));
        names.push_back(describe(owned->getName(), owned->getIndexes(), owned->getNumber()));
    }
    return names;
}

TEST(MandatoryFields, AreThoseOfTheOneFormPartOrElseOfTheDeclaration) {
    const auto dataKind = makeDataKind({containers, fields});
    EXPECT_THAT(mandatoryBeside(*dataKind, {{"/A/a", {2, 1}, 5}}), ElementsAre("every[2,0]@5"));
    EXPECT_THAT(mandatoryBeside(*dataKind, {{"a", {1, 1}, 5}}), UnorderedElementsAre("every[1,0]@5", "first[1,0]@5"));
    // Instances 2 and 3 are not one form part, so the declaration answers: "every" gets instance 0
    // and "first" instance 1, both still with number 5.
    EXPECT_THAT(mandatoryBeside(*dataKind, {{"a", {2, 1}, 5}, {"a", {3, 1}, 5}}),
                UnorderedElementsAre("every[0,0]@5", "first[1,0]@5"));
    // Fields from both containers leave no common form, and just "always", the one field with
    // mandatoryIn, remains.
    EXPECT_THAT(mandatoryBeside(*dataKind, {{"a", {2, 1}, 5}, {"b", {1, 1}}}), ElementsAre("always[1,0]"));
}

TEST(MandatoryFields, IncludeThoseOfTheAdditiveRecords) {
    const auto dataKind = makeDataKind({containers, fields});
    // currentIndex is filled from the field that is present: a[2,1]@5 yields first[2,1]@5. The row
    // 1 comes from the record, while "every" keeps row 0 from the declaration.
    const MetaLokalePflichtInfo record(dataKind->getMetaDataValidierung(), {{"a", {currentIndex, 1}, currentIndex}},
                                       {{"first", {currentIndex, 1}, currentIndex}}, "1-3", "1-1");
    dataKind->setAdditivPflichtfelder({record});
    EXPECT_THAT(mandatoryBeside(*dataKind, {{"a", {2, 1}, 5}}), UnorderedElementsAre("every[2,0]@5", "first[2,1]@5"));
}

TEST(MandatoryFields, GiveNoAnswerToAnUnclearQuestion) {
    const auto dataKind = makeDataKind({containers, fields});
    // No field, an unknown field, and two different numbers (5 and 6) each leave the question
    // without an answer.
    const std::set<RtExternalIdentifier> questions[] = {
        {}, {{"unknown", {1, 1}}}, {{"a", {1, 1}, 5}, {"a", {1, 1}, 6}}};
    for (const auto& present : questions) {
        EXPECT_THAT(mandatoryBeside(*dataKind, present), ElementsAre("no answer"));
    }
    EXPECT_TRUE(dataKind->getWertParams("PflichtFelder", {}).empty());
    EXPECT_TRUE(dataKind->getWertParams("PflichtFelder", {1}).empty());
}

}  // namespace
}  // namespace durvanrules_39_0::test
