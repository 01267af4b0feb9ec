/*
 * Calls the data processing service as the host does and checks the codes and texts it hands back.
 * process() reads the incoming result document, runs the steps and writes the findings, old and
 * new, into the same string. A refusal or a failing host service leaves that string as it was. The
 * other tests cover reading, writing and printing under a failing or missing host.
 */
#include "plugin/result/result_document.h"
#include "plugin/services/euer_data_processing_service.h"
#include "sdk/plugin/setting_keys.h"
#include "tests/plugin/support/request_case.h"

namespace kalvo::euer {
namespace {

using enum HostResultCode;
using iface::HostServiceId;
using test::Texts;

// Has one hint and no namespace, and must be accepted like that.
const std::string incoming =
    "<KalvoBearbeiteVorgang><Hinweis><FachlicheHinweisId>incoming</FachlicheHinweisId></Hinweis>"
    "</KalvoBearbeiteVorgang>";

// The base class is built first, so the validator exists when the service receives it. Being
// separate from the fixture, the struct can also be created anew inside a loop.
struct ServiceCase : test::Case {
    EUERDataProcessingService service{validator, {}, {}, nullptr};
    std::string resultXml = incoming;
    // Preset to a value that shows whether process() has cleared it.
    std::string secondText = "old";

    HostResultCode process() { return service.process(request, defdaten, texts, resultXml, secondText); }
};

class DataProcessing : public testing::Test, public ServiceCase {};

TEST_F(DataProcessing, AppendsItsFindingsToTheIncomingOnes) {
    validator.onRun = [](const test::FakeValidator::Run& run) { run.addHint("own"); };
    EXPECT_EQ(process(), HintsFound);
    const zub2::ZubResultCollection listed = zub2::readResultDocument(resultXml);
    ASSERT_EQ(listed.getHinweisAnzahl(), 2U);
    // The order matters: earlier findings stay in front of the new ones.
    EXPECT_EQ((Texts{listed.getHinweis(0).fachlicheId, listed.getHinweis(1).fachlicheId}), (Texts{"incoming", "own"}));
    EXPECT_EQ(secondText, "");
}

TEST_F(DataProcessing, LeavesTheResultDocumentAloneAfterARefusal) {
    declaration.setEmpfaenger("1234");
    EXPECT_EQ(process(), InvalidRecipient);
    EXPECT_EQ(resultXml, incoming);
    // The second text is cleared even on a refusal, unlike the result document.
    EXPECT_EQ(secondText, "");
}

TEST_F(DataProcessing, ThrowsForAnUnreadableResultDocumentBeforeAnyStep) {
    resultXml = "<broken";
    EXPECT_THROW(process(), zub2::XmlError);
    // Both strings keep their values, so the document must be read before the second text is
    // cleared.
    EXPECT_EQ((Texts{resultXml, secondText}), (Texts{"<broken", "old"}));
    EXPECT_EQ(validator.runs, 0);
}

TEST_F(DataProcessing, NeedsNoServiceOfTheHost) {
    iface::setHostFactories({});
    EXPECT_EQ(process(), Success);
    ASSERT_EQ(service.writeNutzdaten(request), Success);
    EXPECT_THAT(request.output.value(), testing::Not(testing::HasSubstr("Vorsatzdat")));
    // The output just written serves as input, so reading back must work without the host too.
    request.input = *request.output;
    EXPECT_EQ(service.readNds(request), Success);
}

TEST(FailingHost, EndsProcessingWithACode) {
    const std::pair<HostServiceId, const char*> cases[] = {
        {HostServiceId::Settings, ""},      {HostServiceId::Progress, ""},
        {HostServiceId::FileSystem, ""},    {HostServiceId::PublicKeyValidator, "a2V5MTIz"},
        {HostServiceId::Hersteller, "abc"},
    };
    for (const auto& [failing, key] : cases) {
        // A fresh case for each service keeps errors and settings of the last round out of the
        // next.
        ServiceCase request;
        // Exactly one service throws per round. The settings below are the same for each of them
        // except for the key.
        request.host.throwing = {failing};
        request.parameters.pdfPrint = true;
        request.parameters.pdfFileName = "out.pdf";
        request.declaration.setBescheid("ja");
        request.declaration.setArtRueckuebermittlung("INTERNET");
        request.declaration.setSchluesselRueckuebermittlung(key);
        EXPECT_EQ(request.process(), InternalFailure);
        EXPECT_EQ(request.host.errors(), Texts{"Aufruf eines Dienstes des Kalvo-Kerns scheiterte: kaputt"});
        // Whichever service fails, the caller gets its document back unchanged.
        EXPECT_EQ(request.resultXml, incoming);
    }
}

TEST_F(DataProcessing, EndsReadingAndWritingWithACodeWhenTheHostFails) {
    host.throwing = {HostServiceId::Progress};
    request.input = "<a/>";
    EXPECT_EQ(service.writeNutzdaten(request), InternalFailure);
    EXPECT_EQ(service.readZds(request), InternalFailure);
    // Neither call may leave a partial result behind: no output from writing and no data from
    // reading.
    EXPECT_FALSE(request.output || request.dataSpan);
}

TEST_F(DataProcessing, HandsTheEngineTheTemplateAndPassesOnItsCode) {
    struct Engine final : iface::IPrintEngine {
        std::string pageDescription;

        HostResultCode createPdf(iface::IVorgang& /*request*/, iface::IPrintDaten& /*data*/,
                                 print2::ObjectFactory& /*factory*/, const std::string& text, bool /*severalBlocks*/,
                                 int /*reserved*/, int /*engineArgument*/) override {
            pageDescription = text;
            // The code must reach the caller of print() unchanged.
            return HostResultCode{5};
        }
    } engine;
    // The text is not well-formed XML, yet it has to arrive at the engine as it stands.
    host.textSettings[iface::settings::printTemplate] = "<?xml template";
    EXPECT_EQ(service.print(request, defdaten, engine), HostResultCode{5});
    EXPECT_EQ(engine.pageDescription, "<?xml template");
}

}  // namespace
}  // namespace kalvo::euer
