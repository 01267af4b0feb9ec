/*
 * Pins down how error texts are found from a text key and an error number, and how three lookups
 * differ: the default one, the one for source data and the one for utilities. Unknown combinations
 * must throw instead of yielding an empty text. The placeholder $<fieldName>$ is still unfilled in
 * the texts returned here.
 */
#include "runtime/fieldtypes/error_lookup.h"

#include <gmock/gmock.h>

namespace durvanrules_39_0 {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

TEST(ErrorLookup, FindsAVerifiersTextByKeyAndWhereItMattersById) {
    const DefaultFehlerLookup lookup;
    EXPECT_EQ(lookup.getFehlerText("ungueltigeIBAN", FehlerId::Gueltig), "");
    // The key alone decides here: 1001 is a verdict of the tax number type, while EMail reports
    // 501, and the e-mail text is found all the same.
    EXPECT_EQ(lookup.getFehlerText("ungueltigeEmail", FehlerId{1001}),
              "Feld '$<fieldName>$': ungültige E-Mail-Adresse.");
    EXPECT_TRUE(lookup.getFehlerText("ungueltigeIBAN", FehlerId{604}).ends_with("abweichenden Prüfziffer."));
    EXPECT_THAT([&] { lookup.getFehlerText("ungueltigeIBAN", FehlerId{605}); },
                ThrowsMessage<std::runtime_error>(
                    StrEq("Unbekannte Kombination aus errorKey 'ungueltigeIBAN' und fehlerId '605'")));
    EXPECT_THROW(lookup.getFehlerText("testIDNummer", FehlerId{701}), std::runtime_error);
    EXPECT_THROW(lookup.getFehlerText("feldLeer", FehlerId{701}), std::runtime_error);
}

TEST(ErrorLookup, SourceDataHaveTheirOwnWordingOfSomeTexts) {
    std::vector<int> reworded;
    // Compares both lookups over the ids 0 to 85 and collects the differing ones, so that a
    // failure shows the whole list at once. Id 86 is the first one unknown, which the check after
    // the loop confirms.
    for (int id = 0; id <= 85; ++id) {
        if (fehlerLookup(true).getFormalerFehlerText(FormalText{id}) !=
            fehlerLookup(false).getFormalerFehlerText(FormalText{id})) {
            reworded.push_back(id);
        }
    }
    EXPECT_THAT(reworded,
                testing::ElementsAre(7, 8, 10, 15, 16, 20, 21, 22, 23, 24, 25, 26, 32, 33, 36, 37, 38, 44, 45, 49, 50));
    EXPECT_THAT([] { fehlerLookup(true).getFormalerFehlerText(FormalText{86}); },
                ThrowsMessage<std::runtime_error>(StrEq("Unbekannte fehlerId '86'")));
    EXPECT_EQ(fehlerLookup(true).getFehlerText("ungueltigeBundessteuernummer", FehlerId{301}),
              "Feld '$<fieldName>$': Die angegebene Bundessteuernummer ist ungültig.");
}

TEST(ErrorLookup, TheUtilLookupDropsALeadingFieldPartOnly) {
    const UtilFehlerLookup lookup;
    EXPECT_EQ(lookup.getFehlerText("ungueltigeBIC", FehlerId{101}),
              "Ungültiger BIC: Der formale Aufbau des angegebenen BIC ist ungültig.");
    EXPECT_TRUE(lookup.getFehlerText("ungueltigesDatumMMJJ", FehlerId{401}).starts_with("Das Datum im Feld"));
    // This text still starts with "Feld", so that word by itself does not trigger the cut.
    EXPECT_TRUE(lookup.getFehlerText("testIDNummer", FehlerId{705}).starts_with("Feld"));
}

}  // namespace
}  // namespace durvanrules_39_0
