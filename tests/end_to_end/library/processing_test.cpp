/*
 * Sends whole example declarations through the loaded library and compares the result code, the
 * result document and the log with what is expected. A test takes an example, changes it with
 * edited or withFields, hands it to check, and reads finding ids or element texts out of the
 * answer. Settings assigned within a test act on the checks after them, so the order of those
 * steps matters.
 */
#include <gmock/gmock.h>

#include "tests/end_to_end/support/documents.h"
#include "tests/end_to_end/support/loaded_plugin.h"

namespace kalvo::host {
namespace {

using enum HostResultCode;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Not;

class Processing : public testing::Test, public LoadedPlugin {
protected:
    // Members are initialised in the order they stand here, and each is built from the one before:
    // moving small down would make the others read a string that does not exist yet.
    const std::string small = example("small.xml");
    // Changing this one amount from 41280,00 to 41000,00 draws a hint but no error.
    const std::string withHint = edited(small, R"(6007202" lfdNr="1" index="1" wert="41280,00)",
                                        R"(6007202" lfdNr="1" index="1" wert="41000,00)");
    // Renaming 6000019 leaves the declaration without that field, which adds error 600050 to hint
    // 600645.
    const std::string withErrorAndHint = edited(withHint, "6000019", "6000022");
};

TEST_F(Processing, CorrectExamplesPassSilentlyInBothFormsAndDataKinds) {
    const std::pair<const char*, Form> examples[] = {
        {"small.xml", Form::Zds}, {"small_nds.xml", Form::Nds}, {"full.xml", Form::Zds}};
    // The recipient differs by data kind, BY or OP, for the same three examples, so it cannot come
    // from the declaration alone.
    for (const auto& [dataKind, recipient] : {std::pair{"EUER", "BY"}, std::pair{"EUERDueKTX", "OP"}}) {
        for (const auto& [name, form] : examples) {
            Request request(example(name), {.dataKind = dataKind});
            const Answer answer = check(request, form);
            EXPECT_EQ(answer.code, Success) << name << answer.document;
            EXPECT_THAT(answer.document, HasSubstr("<Erfolg/>"));
            EXPECT_EQ(request.recipientKind() + " " + request.recipient(), std::string("L ") + recipient);
            EXPECT_TRUE(request.dataSpan().ends_with("</Nutzdatenblock>"));
        }
    }
    EXPECT_EQ(takeLog(), "");
}

TEST_F(Processing, TheMistakesOfTheExampleAreFoundFormalOnesFirst) {
    const Answer answer = check(example("mistakes.xml"));
    EXPECT_EQ(answer.code, ErrorsFound);
    // ElementsAre compares the order too. The two lists run in step: the formal finding on 6003901
    // leads, then 600050 belongs to 6000019, 600250 to 6000601 and 600271 to 6001201.
    EXPECT_THAT(findingsOf(answer.document), ElementsAre("zahlHatUngueltigeZeichen", "600050", "600250", "600271"));
    EXPECT_THAT(textsOf("Feldidentifikator", answer.document), ElementsAre("6003901", "6000019", "6000601", "6001201"));
}

TEST_F(Processing, AFindingNamesThePartnerRowAndAliasAsTheDocumentGaveThem) {
    // The partner numbered 2 becomes 7, so a finding that counted partners instead of repeating
    // the given number would show 2.
    const std::string partnerSeven = edited(example("full.xml"), R"(<Usb nr="2">)", R"(<Usb nr="7">)");
    const Answer answer = check(edited(partnerSeven, R"(index="1" wert="CAD-Arbeitsplatz")",
                                       R"(index="3" wert="CAD-Arbeitsplatz" alias="mine")"));
    // Each also holds for an empty list, so Not(IsEmpty()) is needed to prove that there are
    // findings at all.
    EXPECT_THAT(textsOf("Untersachbereich", answer.document), testing::AllOf(Not(IsEmpty()), testing::Each("7")));
    EXPECT_THAT(textsOf("RegelName", answer.document), testing::Each(testing::StartsWith("/AVSE/")));

    // The value x is no number, so this takes the path of the formal findings, which must carry
    // the row and alias as well.
    const Answer formal = check(withFields(small, R"(<Feld nr="6006706" lfdNr="1" index="4" wert="x" alias="mine"/>)"));
    EXPECT_THAT(textsOf("Mehrfachzeilenindex", formal.document), ElementsAre("4"));
    EXPECT_THAT(textsOf("PrivateKennnummer", formal.document), ElementsAre("mine"));
}

TEST_F(Processing, AFindingShowsWhereItCutALongUnreadableSubArea) {
    // The sub-area has 66 digits. The finding keeps the first 64 and puts an ellipsis for the
    // other two, both in its own element and inside the message text.
    const std::string kept(64, '7');
    const Answer answer = check(withFields(small, partner(kept + "77", field("6500001", "Beteiligter"))));
    EXPECT_EQ(answer.code, ErrorsFound);
    EXPECT_THAT(textsOf("Untersachbereich", answer.document), ElementsAre(kept + "…"));
    EXPECT_THAT(textsOf("Text", answer.document), ElementsAre(HasSubstr("@" + kept + "…$'")));
}

TEST_F(Processing, FlagsAndLimitsChooseWhatIsListedButLimitsDoNotChangeTheCode) {
    EXPECT_EQ(check(withHint).code, HintsFound);
    // Switching hints off turns HintsFound into Success. The limits further down only shorten the
    // list.
    EXPECT_EQ(check(withHint, {.hintsWanted = false}).code, Success);
    EXPECT_THAT(findingsOf(check(withErrorAndHint).document), ElementsAre("600050", "600645"));
    EXPECT_THAT(findingsOf(check(withErrorAndHint, {.errorsWanted = false}).document), ElementsAre("600645"));

    // Four errors would be found here; a limit of 1 keeps the first, which is the formal one.
    settings().assign("ergebnis.max_fehler=1");
    EXPECT_THAT(findingsOf(check(example("mistakes.xml")).document), ElementsAre("zahlHatUngueltigeZeichen"));
    settings().assign("ergebnis.max_fehler=0");
    settings().assign("ergebnis.max_hinweise=0");
    // With both limits at 0 the document has nothing to list and reports success, while the code
    // still says ErrorsFound. Callers must therefore go by the code.
    const Answer hidden = check(withErrorAndHint);
    EXPECT_EQ(hidden.code, ErrorsFound);
    EXPECT_THAT(hidden.document, HasSubstr("<Erfolg/>"));
}

TEST_F(Processing, FindingsOfAnIncomingResultDocumentComeFirst) {
    Request request(example("mistakes.xml"));
    // The inner check supplies the incoming document, with error 600050 and hint 600645. Its error
    // goes before the four errors found now, but its hint stays behind all errors, so the merged
    // list is still sorted by kind.
    const Answer answer = check(request, Form::Zds, check(withErrorAndHint).document);
    EXPECT_THAT(findingsOf(answer.document),
                ElementsAre("600050", "zahlHatUngueltigeZeichen", "600050", "600250", "600271", "600645"));

    // The root element is never closed, so the incoming document cannot be parsed, and check
    // throws instead of returning a code.
    Request other(small);
    EXPECT_THROW(check(other, Form::Zds, "<KalvoBearbeiteVorgang>"), std::runtime_error);
}

TEST_F(Processing, HeaderErrorsComeWithTheHostsTexts) {
    const Answer answer = check(edited(small, "Beispiel-Software", ""), {.authenticated = true});
    EXPECT_THAT(findingsOf(answer.document), ElementsAre("10442", "6"));
    EXPECT_THAT(textsOf("Text", answer.document), ElementsAre(HasSubstr("6000021"), HasSubstr("Copyright")));
}

TEST_F(Processing, BlanksAroundHeaderTextsHideNothing) {
    Request padded(edited(small, ">9181<", "> 9181 <"));
    EXPECT_EQ(check(padded).code, Success);
    EXPECT_EQ(padded.recipient(), "BY");

    // Replaces the end of an empty element, so its start tag stays and gets a child and a closing
    // tag. The blank in "ja " must not keep the value from being recognised, which finding 600044
    // shows.
    const std::string notice = R"("ja "><ArtRueckuebermittlung>INTERNET</ArtRueckuebermittlung></Rueckuebermittlung>)";
    EXPECT_THAT(findingsOf(check(edited(small, R"("nein"/>)", notice)).document), ElementsAre("600044"));
}

TEST_F(Processing, TaxNumbersAreCheckedByTheMethodOfTheirState) {
    const auto findingsFor = [&](const std::string& taxNumber) {
        // The first four digits of the tax number also stand in the header. Both places are
        // changed together, so that a finding can only stem from the number itself.
        const std::string text = edited(small, "9181081508155", taxNumber);
        return findingsOf(check(edited(text, ">9181<", ">" + taxNumber.substr(0, 4) + "<")).document);
    };
    for (std::string taxNumber : {"9181081508155", "3201012312340", "2202081508156", "2324081508151", "1121081508150",
                                  "2893081508152", "2722081508154", "5133081508159"}) {
        EXPECT_THAT(findingsFor(taxNumber), IsEmpty()) << taxNumber;
        // Flipping the lowest bit of a digit's character gives its neighbour, such as 5 to 4 or 0
        // to 1, and never leaves the range 0 to 9. The number stays well formed and only its last
        // digit is wrong.
        taxNumber.back() ^= 1;
        EXPECT_THAT(findingsFor(taxNumber), testing::SizeIs(1)) << taxNumber;
    }
}

TEST_F(Processing, AStoppingCodeLeavesNoResultDocument) {
    // Two cases depend on what is there already: 6000027 is a field the library writes itself, so
    // a delivered one is refused, and small already has a 6000016, so a second one makes the
    // declaration unreadable.
    const std::pair<std::string, HostResultCode> cases[] = {
        {edited(small, ">9181<", ">9981<"), InvalidRecipient},
        {withFields(small, field("6000027", "181/815/08155")), InsertedFieldDelivered},
        {withFields(small, field("6000016", "twice")), DeclarationUnreadable},
        {edited(small, "</Nutzdaten>", "</Nutzdaten><Nutzdaten/>"), TooManyNutzdaten},
        {edited(small, "</DatenTeil>", "<Nutzdatenblock/></DatenTeil>"), TooManyDataBlocks},
        {edited(small, R"("nein"/>)",
                R"("ja"><SchluesselRueckuebermittlung>abc</SchluesselRueckuebermittlung></Rueckuebermittlung>)"),
         InvalidPublicKey},
    };
    for (const auto& [declaration, code] : cases) {
        const Answer answer = check(declaration);
        EXPECT_EQ(answer.code, code);
        EXPECT_EQ(answer.document, "");
        EXPECT_THAT(takeLog(), HasSubstr("error: "));
    }
}

TEST_F(Processing, ATestDateIsTodayForTheRulesOfATestCaseOnly) {
    // The period ends on 31.12.2017, so the result depends on which day the rules take for today.
    const std::string wholeYear = withFields(small, field("6000302", "01.01.") + field("6000303", "31.12.2017"));
    const RequestOptions testCase{.testMarker = "700000004"};
    EXPECT_EQ(check(wholeYear).code, Success);

    // On 30 December 2017 the last day of the period is still to come, hence 600026. Without a
    // test marker the same setting is refused outright.
    settings().assign("test.datum=20171230120000");
    EXPECT_THAT(findingsOf(check(wholeYear, testCase).document), ElementsAre("600026"));
    EXPECT_EQ(check(wholeYear).code, TestDateInRealCase);
    // 31 February does not exist, so the date is refused before any rule can use it.
    settings().assign("test.datum=20170231120000");
    EXPECT_EQ(check(wholeYear, testCase).code, InvalidTestDate);
}

TEST_F(Processing, ANewCaseGetsAnOrderKeyThatEndsInItsTeleNumber) {
    // A new case has no tax number yet: the order type changes from S to O, StNr goes, and 6000026
    // brings the old number instead.
    std::string newCase = edited(edited(small, R"(ordNrArt="S")", R"(ordNrArt="O")"), "<StNr>9181081508155</StNr>", "");
    newCase = withFields(newCase, field("6000026", "2893081508152"));
    const Answer answer = check(newCase, {.successDetails = true});

    const std::vector<std::string> teleNumbers = textsOf("Telenummer", answer.document);
    // Three characters without 0 and O. This is an ASSERT because the next line reads the first
    // element, which an empty list would not have.
    ASSERT_THAT(teleNumbers, ElementsAre(MatchesRegex("[1-9A-NP-Z]{3}")));
    EXPECT_THAT(textsOf("Ordnungsbegriff", answer.document), ElementsAre("9181BRST17" + teleNumbers[0]));
}

TEST_F(Processing, TheWrittenFormReadsBackAndWritesTheSame) {
    const auto service = plugin().dataProcessing("EUER");
    Request request(withFields(example("full.xml"), field("6000026", "2893081508152")));
    ASSERT_EQ(check(request).code, Success);
    ASSERT_EQ(service->writeNutzdaten(request), Success);
    // The library derives 6000027 from 6000026: 2893081508152 loses its leading 28 and the fifth
    // digit, 0, which leaves 93815/08152.
    EXPECT_THAT(request.outputXml(), HasSubstr(R"(nr="6000027" wert="93815/08152")"));
    EXPECT_THAT(request.outputXml(), HasSubstr(R"(<Kz usb="2"/>)"));

    // The second request is filled by readNds from the written text alone. Comparing two written
    // forms shows that nothing got lost or changed on the way, whatever the layout of the original
    // example.
    Request again(request.outputXml());
    ASSERT_EQ(service->readNds(again), Success);
    ASSERT_EQ(service->writeNutzdaten(again), Success);
    EXPECT_EQ(again.outputXml(), request.outputXml());
}

}  // namespace
}  // namespace kalvo::host
