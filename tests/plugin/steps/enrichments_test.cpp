/*
 * Runs the steps that fill in data the sender did not supply: copied header texts, a drawn
 * TeleNummer, the printable tax number, the order key, the ESt1A fields and the recipient of the
 * request. The tests change the fixture's declaration, run one step and read the result back from
 * the fields, the header, the results or the request parameters. Many run the step repeatedly on
 * the same declaration, so values from earlier runs remain unless overwritten.
 */
#include "plugin/steps/block_enrichments.h"
#include "plugin/steps/request_enrichments.h"
#include "tests/plugin/support/request_case.h"

namespace kalvo::zub2 {
namespace {

using enum HostResultCode;
using test::Texts;

// Returns a given key whatever the request holds, so that the enrichment around it can be tested
// with keys of known form.
class FixedKey final : public IOrdnungsbegriff {
public:
    explicit FixedKey(std::string key) : key_(std::move(key)) {}

    std::string getOrdnungsbegriff(const iface::IVorgangParameter& /*parameters*/, const ZUBErklDaten& /*declaration*/,
                                   const ProcessingContext& /*context*/) const override {
        return key_;
    }

private:
    std::string key_;
};

using Enrichments = test::RequestTest;

TEST_F(Enrichments, CopyAHeaderTextTrimmedUnlessItIsBlank) {
    const auto copy = [&](const char* recipient) {
        declaration.setEmpfaenger(recipient);
        run(AnreichernContent(&ZUBDaten::getEmpfaenger, identifierOf("Bundesfinanzamtsnummer", meta)));
        return get("Bundesfinanzamtsnummer");
    };
    EXPECT_EQ(copy(" "), "(none)");
    EXPECT_EQ(copy(" 9198\n"), "9198");
}

TEST_F(Enrichments, DrawATeleNumberWithoutTheForbiddenTexts) {
    // Each forbidden text is a single character, so a number containing any of them must be
    // rejected. 0 and O are not in the list, yet the pattern below excludes them, so the step has
    // to draw without them.
    for (const char character : std::string_view("123456789ABCDEFGHIJKLMNPQRSTU")) {
        defdaten.forbiddenTeleNummern.insert({character});
    }
    // The number already present is replaced, and the new one must arrive in three places: the
    // header, the results and a Vorsatz field.
    declaration.setTeleNummer("111");
    run(AnreichernTeleNummer(true));
    const std::string drawn = declaration.getTeleNummer();
    EXPECT_THAT(drawn, testing::MatchesRegex("[V-Z]{3}"));
    EXPECT_EQ(results.getTelenummer(), drawn);
    EXPECT_THAT(test::listFields(declaration), testing::Contains("/Vorsatz/TeleNummer 1.1=" + drawn));
}

TEST_F(Enrichments, StoreThePrintFormOfATaxNumberThatHasOne) {
    const auto printForm = [&] {
        // A failed conversion must not stop processing: a missing number is passed over silently,
        // "nonsense" leaves one warning, and both return Success without a field. In 9181081508155
        // the leading 9 and the fifth digit 0 drop out, which leaves 181, 815 and 08155.
        EXPECT_EQ(run(AnreichernDrucksteuernummer(identifierOf("6000026", meta), identifierOf("6000027", meta))),
                  Success);
        return get("6000027");
    };
    EXPECT_EQ(printForm(), "(none)");
    set("6000026", "nonsense");
    EXPECT_EQ(printForm(), "(none)");
    set("6000026", "9181081508155");
    EXPECT_EQ(printForm(), "181/815/08155");
    EXPECT_EQ(host.warnings(), Texts{"Erzeugung der landesspezifischen Drucksteuernummer fehlgeschlagen."});
}

TEST_F(Enrichments, GiveOnlyANewCaseAnOrderKey) {
    const auto enrich = [&](const char* key, bool writeField) {
        return run(AnreichernOrdnungsbegriff(std::make_unique<FixedKey>(key), writeField));
    };
    // With the default kind "S" the key is not even examined. The same key fails as soon as the
    // kind is "O".
    EXPECT_EQ(enrich("short", false), Success);
    declaration.setOrdNrArt("O");
    EXPECT_EQ(enrich("short", false), InternalFailure);
    // With true the key goes into a field and the tax number stays; with false it replaces the tax
    // number. The results carry the key in either case.
    EXPECT_EQ(enrich("9198BCKR17AAA", true), Success);
    EXPECT_THAT(test::listFields(declaration), testing::Contains("/Vorsatz/Ordnungsbegriff 1.1=9198BCKR17AAA"));
    EXPECT_EQ(declaration.getStNr(), "9181081508155");
    EXPECT_EQ(enrich("9198BCKR17K7Q", false), Success);
    EXPECT_EQ(declaration.getStNr(), "9198BCKR17K7Q");
    EXPECT_EQ(results.getOrdnungsbegriff(), "9198BCKR17K7Q");
}

TEST_F(Enrichments, FillTheFormESt1AAndCutTheKeyBetweenCharacters) {
    const auto fields = [&] {
        run(AnreichernESt1A(meta));
        Texts values;
        // Collects the fields 0100070 to 0100076 in order, so a position in the expected list
        // equals the last digit of the name.
        for (const char last : std::string_view("0123456")) {
            values.push_back(get(std::string("010007") + last));
        }
        return values;
    };
    const std::string none = "(none)";
    // Version "1" leaves the last field out. With version 2 it becomes "2" for the Bescheid "nein"
    // and "1" for "ja".
    declaration.setErklaerungVersion("1");
    EXPECT_EQ(fields(), (Texts{"", none, none, none, none, none, none}));
    declaration.setErklaerungVersion(" 2");
    EXPECT_EQ(fields().back(), "2");

    // The key is cut into pieces of at most 1000 UTF-16 units without splitting a character. The
    // first piece has 999 units, as the emoji needs two and would make 1001; it therefore opens
    // the second piece, which has 2 + 998 = 1000.
    const std::string first = std::string(998, 'a') + "ü";
    const std::string second = "😀" + std::string(998, 'b');
    const std::string rest(1000, 'c');
    declaration.setTeleNummer("K7Q");
    declaration.setBescheid("ja ");
    declaration.setArtRueckuebermittlung(" INTERNET");
    declaration.setAdresseRueckuebermittlung("a@b");
    declaration.setSchluesselRueckuebermittlung(first + second + rest);
    EXPECT_EQ(fields(), (Texts{"K7Q", " INTERNET", "a@b", first, second, rest, "1"}));
}

TEST_F(Enrichments, AddressTheRequestToTheStateOfItsTaxOffice) {
    const auto recipient = [&](const char* id, const char* office = " 9198 ") {
        declaration.setEmpfaengerId(id);
        declaration.setEmpfaenger(office);
        run(AnreichernEmpfaenger());
        return parameters.recipientKind + ':' + parameters.recipient;
    };
    EXPECT_EQ(recipient(" F"), "L:BY");
    // The office is read as a number, so a sign and leading zeros don't matter for an "F"
    // recipient. With "L" the value is passed on as it is, apart from the blanks around it.
    EXPECT_EQ(recipient("F", "+09198"), "L:BY");
    EXPECT_EQ(recipient("L"), "L:9198");
    request.nutzdaten.reset();
    EXPECT_EQ(run(AnreichernEmpfaenger()), InternalFailure);
}

}  // namespace
}  // namespace kalvo::zub2
