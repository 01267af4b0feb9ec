/*
 * Checks the order of identifiers, the indexes they need, their text forms, and the lookup of a
 * field's path in the meta data. The order matters most, because sorted containers of fields rely
 * on it.
 */
#include <stdexcept>

#include <gmock/gmock.h>

#include "comp/kalvozub2/model/meta_lookup.h"
#include "comp/kalvozub2/model/zub_identifier.h"
#include "tests/runtime/support/sample_data_kind.h"

namespace kalvo::zub2 {
namespace {

TEST(ZUBIdentifier, OrdersByNameThenSubAreaThenIndexes) {
    // Listed in ascending order. Sub-area -2 comes first despite its indexes 9, 9, and sub-area 1
    // follows {2, -1}, because the sub-area outranks the indexes. Indexes compare as numbers, so 2
    // comes before 10, and a shorter list precedes its continuation.
    const ZUBIdentifier ascending[] = {
        {"/A/x", {9, 9}, subAreaMinusTwo},
        {"/A/x", {1}},
        {"/A/x", {1, 2}},
        {"/A/x", {1, 10}},
        {"/A/x", {2, -1}},
        {"/A/x", {1, 1}, 1},
        {"/A/xy", {1, 1}},
        {"/A/Ü", {1, 1}},
    };
    for (const ZUBIdentifier& a : ascending) {
        for (const ZUBIdentifier& b : ascending) {
            // Within the array a lower address means a smaller identifier, so comparing addresses
            // gives the expected result. Rebuilding b from its parts makes equality depend on the
            // content.
            EXPECT_EQ(a <=> ZUBIdentifier(b.getName(), b.getIndexes(), b.getNumber()), &a <=> &b) << getKurzText(a);
        }
    }
}

TEST(ZUBIdentifier, NeedsAnIndex) {
    EXPECT_EQ(ZUBIdentifier::firstInstance("/A/B/c").getIndexes(), (Indexes{1, 1}));
    // With the flag, the path's three steps get one index each.
    EXPECT_EQ(ZUBIdentifier::firstInstance("/A/B/c", true).getIndexes(), (Indexes{1, 1, 1}));
    EXPECT_THROW(ZUBIdentifier("/A", Indexes{}), std::invalid_argument);
    EXPECT_THROW(ZUBIdentifier::firstInstance("c", true), std::invalid_argument);
}

TEST(ZUBIdentifier, HasAShortAndAnIndexedText) {
    const struct {
        ZUBIdentifier field;
        const char* shortText;
        const char* indexedPath;
    } cases[] = {
        {{"/EUER/AnlEÜR/Name", {2, 3}}, "Name/2.3", "/EUER[2]/AnlEÜR[*]/Name[3]"},
        {{"/EUER/AnlEÜR/Name", {-5, 4, -5}, 5}, "Name/-5.-5@5", "/EUER[0]/AnlEÜR[4]/Name[0]"},
        {{"/EUER/Signatur", {7}, subAreaMinusTwo}, "Signatur/7.7@-2", "/EUER[*]/Signatur[7]"},
        {{"9999999", {1, 1}}, "9999999/1.1", ""},
    };
    for (const auto& [field, shortText, indexedPath] : cases) {
        EXPECT_EQ(getKurzText(field), shortText);
        EXPECT_EQ(getIndizierterPfad(field), indexedPath);
    }
}

TEST(MetaLookup, GivesAFieldsPathOrSaysWhyNot) {
    const auto meta = durvanrules_39_0::test::makeDataKind();
    EXPECT_EQ(getMetaFeldPfadName("price", *meta), "/Main/Items/price");
    EXPECT_THAT([&] { getMetaFeldPfadName("nope", *meta); },
                testing::ThrowsMessage<std::runtime_error>(
                    "Es liegen keine entsprechenden Meta-Informationen zum Feld \"nope\" vor: "
                    "Meta-Informationen zum Feld \"nope\" koennen nicht geladen werden"));
}

}  // namespace
}  // namespace kalvo::zub2
