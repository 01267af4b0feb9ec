/*
 * Tests the checks on the header of a declaration, the Vorsatz, and on the key for returning data.
 * A table changes one or a few header values per row and expects the exact error numbers in order,
 * and further tests look at the wording, the length comparison and the key on their own. For the
 * key, the outcome also depends on which services the fake host offers and which values it knows.
 */
#include "plugin/steps/check_vorsatz.h"
#include "plugin/steps/rueckuebermittlung_checks.h"
#include "plugin/steps/text_checks.h"
#include "tests/plugin/support/request_case.h"

namespace kalvo::zub2 {
namespace {

using enum HostResultCode;
using test::Texts;
using testing::ElementsAre;

// Each "ä" takes two bytes in UTF-8, so such a text shows whether a limit counts characters or
// bytes.
std::string umlauts(std::size_t count) {
    std::string text;
    while (count-- > 0) {
        text += "ä";
    }
    return text;
}

// The defaults make up a header without faults, so a row in the table names just the values it
// changes.
struct Header {
    std::string version = "2";
    std::string copyright = "Software";
    std::string bescheid = "nein";
    std::string kind{};
    std::string key{};
    std::string address{};
    std::string manufacturer = "74931";
    std::string operation{};
};

TEST(CheckVorsatz, ReportsEachFaultOfTheHeaderByItsNumber) {
    const std::pair<Header, Texts> cases[] = {
        {{}, {}},
        {{.version = " 2 ", .copyright = umlauts(50), .bescheid = "nein "}, {}},
        {{.version = " ", .bescheid = ""}, {"10421", "10432"}},
        {{.version = "1"}, {"10432"}},
        {{.copyright = " "}, {"6"}},
        {{.copyright = umlauts(51)}, {"10411"}},
        {{.copyright = "a\tb"}, {"ZeichenNichtImZeichensatz"}},
        {{.bescheid = ""}, {"10151", "10152"}},
        {{.bescheid = "Ja"}, {"10152"}},
        {{.bescheid = "ja", .kind = " INTERNET ", .address = umlauts(290)}, {}},
        {{.bescheid = "ja", .kind = "INTERNET   "}, {"10412", "10150"}},
        {{.bescheid = "ja"}, {"10150"}},
        {{.kind = "INTERNET"}, {"10150"}},
        {{.bescheid = "ja", .kind = "PK"}, {"10150"}},
        {{.kind = "PK", .manufacturer = "00200"}, {}},
        {{.bescheid = "ja", .kind = "INTERNET", .key = " ", .operation = "send-NoSig"}, {"10153"}},
        {{.bescheid = "ja", .kind = "INTERNET", .key = std::string(2996, 'A') + ' ', .operation = "send-NoSig"}, {}},
        {{.bescheid = "ja", .kind = "INTERNET", .key = std::string(2996, 'A') + "  "}, {"10413"}},
        {{.bescheid = "nein ", .key = "abc"}, {"10155"}},
        {{.address = " "}, {"10158"}},
        {{.bescheid = "ja", .kind = "INTERNET", .address = umlauts(290) + '\n'},
         {"10414", "ZeichenNichtImZeichensatz"}},
    };
    for (const auto& [header, ids] : cases) {
        // A fresh request per row keeps errors and log lines of one header from showing up in the
        // next.
        test::Case request;
        request.declaration.setErklaerungVersion(header.version);
        request.declaration.setCopyright(header.copyright);
        request.declaration.setBescheid(header.bescheid);
        request.declaration.setArtRueckuebermittlung(header.kind);
        request.declaration.setSchluesselRueckuebermittlung(header.key);
        request.declaration.setAdresseRueckuebermittlung(header.address);
        request.parameters.manufacturerId = header.manufacturer;
        request.parameters.operationName = header.operation;
        SCOPED_TRACE(testing::PrintToString(Texts{header.version, header.bescheid, header.kind, header.copyright}));
        EXPECT_EQ(request.run(CheckVorsatz()), ids.empty() ? Success : ErrorsFound);
        EXPECT_EQ(request.errorIds(), ids);
        // Each reported fault also writes exactly one error line to the log.
        EXPECT_EQ(request.host.errors().size(), ids.size());
    }
}

using VorsatzChecks = test::RequestTest;

TEST_F(VorsatzChecks, WordTheirRecordsAndLogLines) {
    declaration.setErklaerungVersion("");
    // 51 control characters break the length and the character set at once, so with the empty
    // version a single run yields four messages in the order of the checks.
    declaration.setCopyright(std::string(51, '\x01'));
    run(CheckVorsatz());
    EXPECT_THAT(host.errors(),
                ElementsAre("\"VersionsnummerDatensatz\" ist leer", "\"VersionsnummerDatensatz\" ist nicht 2",
                            "Die Laenge von \"Copyright\" ist nicht kleiner als oder gleich50",
                            "\"Copyright\" enthaelt ungueltige Zeichen"));
    EXPECT_EQ(results.getFehler(0), (ZubResultRecord{"T1", "", "", "", "", "", "", "10421", "Text 10421"}));
    EXPECT_EQ(results.getFehler(3),
              (ZubResultRecord{"T1", "name", "", "", "", "", "formalePruefung", "ZeichenNichtImZeichensatz",
                               "Das Feld '$Copyright$' enthält ein oder mehrere ungültige Zeichen."}));
}

TEST_F(VorsatzChecks, CompareALengthByEachRelation) {
    declaration.setCopyright("äö");
    // Answers for the bounds 1, 2 and 3 as one letter each. The text has two characters, so
    // LessOrEqual gives "nyy"; counted in its four bytes, it would give "nnn".
    const auto holds = [&](Relation relation) {
        std::string answers;
        for (const std::size_t bound : {1U, 2U, 3U}) {
            answers += run(CheckSize({"", &ZUBErklDaten::getCopyright}, relation, bound, 1)) == Success ? 'y' : 'n';
        }
        return answers;
    };
    using enum Relation;
    EXPECT_EQ(
        (Texts{holds(Less), holds(LessOrEqual), holds(Equal), holds(GreaterOrEqual), holds(Greater), holds(NotEqual)}),
        (Texts{"nny", "nyy", "nyn", "yyn", "ynn", "yny"}));
    // A value outside the six relations above must throw rather than count as a failed check.
    EXPECT_THROW(holds(Relation{6}), std::runtime_error);
}

class ReturnKey : public test::RequestTest {
protected:
    HostResultCode check(const std::string& key) {
        // With "ja" the key is relevant to the check. Each call overwrites the previous key, so
        // one test can try several.
        declaration.setBescheid("ja");
        declaration.setSchluesselRueckuebermittlung(key);
        return run(CheckSchluesselRueckuebermittlung());
    }
};

TEST_F(ReturnKey, IsDecodedAndCheckedByTheHostIfItCan) {
    // Blanks and line breaks around the key are removed before Base64 decoding, and the host
    // receives the decoded bytes "key123".
    EXPECT_EQ(check(" a2V5MTIz\n"), Success);
    EXPECT_THAT(host.validatedKeys, ElementsAre("key123"));
    // Six characters are no complete Base64 text, so the key is refused.
    EXPECT_EQ(check("a2V5MT"), InvalidPublicKey);
    // The host's verdict is returned unchanged, even a code without a name.
    host.keyVerdict = HostResultCode{77};
    EXPECT_EQ(check("a2V5MTIz"), HostResultCode{77});
    // Without the validating service the key refused above passes, with a warning as the sole
    // trace.
    host.remove(iface::HostServiceId::PublicKeyValidator);
    EXPECT_EQ(check("a2V5MT"), Success);
    EXPECT_EQ(host.warnings().size(), 1U);
}

TEST_F(ReturnKey, WhenShortMustBeKnownTogetherWithTheManufacturer) {
    // Knowing the short key alone isn't enough; it passes once the manufacturer id is known too.
    host.knownHerstellerValues = {"abcde"};
    EXPECT_EQ(check("abcde"), InvalidPublicKey);
    host.knownHerstellerValues.insert(parameters.manufacturerId);
    EXPECT_EQ(check("abcde"), Success);
    EXPECT_EQ(check("abcd"), InvalidPublicKey);
    // Here a missing service means refusal, unlike the missing key validator above. Short keys
    // never reach that validator, as the empty list at the end shows.
    host.remove(iface::HostServiceId::Hersteller);
    EXPECT_EQ(check("abcde"), InvalidPublicKey);
    EXPECT_THAT(host.validatedKeys, testing::IsEmpty());
}

}  // namespace
}  // namespace kalvo::zub2
