/*
 * Checks the helpers around a print: the name of the PDF file, the choice of the page description
 * and the loop that prints block by block. The page description comes from the built-in template,
 * from the text of a setting or from a file that the setting names, and the tests pin down both
 * the result and what is logged on the way. For the loop, the fixture is itself the print engine.
 * It records each call and can make the second block fail, which shows where the loop stops and
 * which code it returns.
 */
#include "comp/kalvozub2/print/print_utils.h"

#include <functional>
#include <sstream>

#include "comp/kalvozub2/logging/host_logger.h"
#include "comp/kalvozub2/model/zub_nutzdaten_liste.h"
#include "comp/kalvozub2/print/print_classes.h"
#include "comp/kalvozub2/print/template/built_in_template.h"
#include "sdk/plugin/setting_keys.h"
#include "sdk/print/print_exception.h"
#include "tests/comp/print/print_case.h"

namespace kalvo::test {
namespace {

using namespace zub2::PrintUtils;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

TEST(PdfFileName, TakesTheTicketOnlyForSeveralBlocksAndNeverLeavesItsFolder) {
    // With a single block the ticket is not used, and even a %t in the configured name stays as it
    // is.
    EXPECT_EQ(getPdfFileName(nullptr, "druck/euer_%t.pdf", "T1", false), "druck/euer_%t.pdf");
    // Each row holds the configured name, the ticket and the expected name. Every %t is replaced.
    // Without one, "_" and the ticket go before the extension, or to the end if there is none.
    // Slash, backslash and the zero byte in a ticket become "_", so "../../x" turns into the plain
    // name ".._.._x". A ticket that is just "." or ".." becomes "_" as a whole, since it would
    // otherwise name a folder.
    const std::string cases[][3] = {
        {"/druck/euer.pdf", "T1", "/druck/euer_T1.pdf"},
        {"euer", "T1", "euer_T1"},
        {"%t/euer_%t.pdf", "T1", "T1/euer_T1.pdf"},
        {"out/%t.pdf", "../../x", "out/.._.._x.pdf"},
        {"out/%t/a.pdf", "..", "out/_/a.pdf"},
        {"out/%t/a.pdf", ".", "out/_/a.pdf"},
        {"out/a.pdf", std::string("a\\b\0c", 5), "out/a_a_b_c.pdf"},
    };
    for (const auto& [configured, ticket, expected] : cases) {
        EXPECT_EQ(getPdfFileName(nullptr, configured, ticket, true), expected);
    }
}

struct PageDescription : testing::Test {
    std::string get() {
        // Clearing the log first means that a test sees only the messages of its latest call.
        host.log.clear();
        // The old content must be gone afterwards, which shows that the text is replaced and not
        // appended to.
        std::string text = "left over";
        EXPECT_TRUE(
            getPageDescription(nullptr, euer::builtInTemplate().bytes, euer::builtInTemplateDescriptor(), text));
        return text;
    }

    FakeHost host;
    // The index operator creates the entry, so the setting exists from the start and is empty. The
    // reference lasts only as long as that entry.
    std::string& setting = host.textSettings[iface::settings::printTemplate];
};

TEST_F(PageDescription, IsTheBuiltInTemplateWithoutASetting) {
    EXPECT_THAT(get(), AllOf(StartsWith("<?xml"), EndsWith("</kalvoprint>\n")));
    EXPECT_THAT(host.log, IsEmpty());
    EXPECT_EQ(getTemplateInformation(euer::builtInTemplateDescriptor()), "2017_77.xml*3.6");

    std::string none;
    // With neither a setting nor template bytes there is nothing to fall back on, and the call
    // returns false.
    EXPECT_FALSE(getPageDescription(nullptr, {}, {}, none));
    EXPECT_EQ(none, "");
}

TEST_F(PageDescription, IsTheSettingsTextOrTheFileThatItNames) {
    // These count as template text and come back unchanged: leading blanks are kept, a lone "/" is
    // not taken for a file, and 9003 characters are not cut.
    for (const std::string& text : {std::string("  <?xml?><a/>"), std::string("/"), "<a>" + std::string(9000, ' ')}) {
        setting = text;
        EXPECT_EQ(get(), text);
        EXPECT_THAT(host.logged(LogLevel::Info), ElementsAre(EndsWith("  Externe Druckvorlage verwendet")));
    }
    setting = "/dev/null";
    // When the named file cannot be read, the setting's own text is the result, along with an
    // error. The built-in template does not step in here.
    EXPECT_EQ(get(), "/dev/null");
    EXPECT_THAT(host.errors(), ElementsAre("Die Druckvorlage \"/dev/null\" konnte nicht gelesen werden"));
    host.files["/dev/null"] = "content";
    EXPECT_EQ(get(), "content");
}

TEST_F(PageDescription, FallsBackOnTheBuiltInTemplateWhenServicesAreMissing) {
    // This removes the entry that the member setting refers to, so the member must not be used
    // after it.
    host.textSettings.clear();
    host.remove(iface::HostServiceId::FileSystem);
    EXPECT_THAT(get(), StartsWith("<?xml"));
    EXPECT_THAT(host.errors(), ElementsAre(HasSubstr("nicht ausgelesen"), HasSubstr("'IFileSystemObject'")));

    // The file system is still missing too, but without the settings service the errors are only
    // about that service.
    host.remove(iface::HostServiceId::Settings);
    EXPECT_THAT(get(), StartsWith("<?xml"));
    EXPECT_THAT(host.errors(), ElementsAre(StartsWith("Factory fuer"), StartsWith("Kann Objekt fuer")));
}

TEST_F(PageDescription, TheBuiltInOneHasEveryFieldLineAndNamesAllClassesButOne) {
    const std::string text = get();
    const auto count = [&](const std::string& part) {
        int found = 0;
        // Searching on from at + 1 finds each place once. The blank at the end of "<feld " keeps
        // out longer tag names that begin the same way.
        for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
            ++found;
        }
        return found;
    };
    // The counts are fixed numbers, so a change to the template has to change them as well.
    EXPECT_EQ(count("<feld "), 799);
    EXPECT_EQ(count("<mzi "), 61);
    EXPECT_EQ(count("<untersachbereich "), 3);

    ObjectFactory factory;
    euer::registerPrintClasses(factory);
    for (const std::string name :
         {"PropertyPublisherAttendant", "ErklIteratorAttendant", "EUERGenericIteratorAttendant", "EUERVorbereitung",
          "Bedingung_fuerFABestimmt", "Bedingung_nichtFuerFABestimmt", "Bedingung_hatKennzahl_istSachbereichswechsel",
          "Bedingung_hatKennzahl_keinSachbereichswechsel", "Bedingung_hatMZI_1",
          "Bedingung_hatMZI_1_istSachbereichswechsel", "Bedingung_hatUSB", "Bedingung_hatUSB_hatKennzahl",
          "Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel", "Bedingung_mitSendAuthVersendet"}) {
        std::ostringstream className;
        // create must return an object for each name, as the result is used at once. dump then
        // tells which class was really registered under it.
        factory.create(name)->dump(className);
        EXPECT_THAT(className.str(), EndsWith("::" + name));
        // The quotes make the match exact: without them, Bedingung_hatUSB would also be found
        // inside Bedingung_hatUSB_hatKennzahl.
        EXPECT_EQ(count('"' + name + '"') > 0, name != "EUERGenericIteratorAttendant") << name;
    }
}

struct PdfLoop : testing::Test, iface::IPrintEngine {
    HostResultCode createPdf(iface::IVorgang&, iface::IPrintDaten& data, ObjectFactory&, const std::string& page,
                             bool severalBlocks, int, int argument) override {
        calls.push_back(zub2::joinParts(data.getFileName(), ' ', data.getIndex(), '/', data.getCount(), ' ', page,
                                        severalBlocks ? " several " : " single ", argument));
        // The call is recorded before secondAnswer runs, so a block whose print throws is counted
        // too.
        return data.getIndex() == 1 ? secondAnswer() : HostResultCode::Success;
    }

    // Builds a request with one block per ticket and runs the loop with this fixture as the
    // engine. The calls add up over several runs within a test.
    HostResultCode print(std::initializer_list<std::string> tickets, bool firstBlockOnly = false) {
        auto blocks = std::make_unique<zub2::ZUBNutzdatenListe>();
        for (const std::string& ticket : tickets) {
            blocks->add(std::make_unique<zub2::ZUBDaten>());
            blocks->at(blocks->size() - 1).setNutzdatenTicket(ticket);
        }
        request.nutzdaten = std::move(blocks);
        request.parameters.pdfFileName = "e.pdf";
        return createPdfs(nullptr, request, *this, factory, defdaten, "page", nullptr, firstBlockOnly, 7);
    }

    FakeHost host;
    FakeRequest request;
    FakeDefdaten defdaten;
    ObjectFactory factory;
    std::vector<std::string> calls;
    std::function<HostResultCode()> secondAnswer = [] { return HostResultCode::Success; };
};

TEST_F(PdfLoop, PrintsEveryBlockOrOnlyTheFirst) {
    // No blocks at all is a success and makes no engine call, unlike a missing list, which is a
    // failure.
    EXPECT_EQ(print({}), HostResultCode::Success);
    EXPECT_EQ(print({"A", "B"}), HostResultCode::Success);
    // Limited to the first block, the print counts as one of a single block: 0/1, and a file name
    // without the ticket.
    EXPECT_EQ(print({"A", "B", "C"}, true), HostResultCode::Success);
    EXPECT_THAT(calls,
                ElementsAre("e_A.pdf 0/2 page several 7", "e_B.pdf 1/2 page several 7", "e.pdf 0/1 page single 7"));
    EXPECT_THAT(host.logged(LogLevel::Info), Contains("Druck erfolgt nur fuer den ersten von 3 Nutzdatenbloecken"));
}

TEST_F(PdfLoop, StopsAtTheEnginesFirstFailure) {
    secondAnswer = [] { return HostResultCode{5}; };
    EXPECT_EQ(print({"A", "B", "C"}), HostResultCode{5});
    secondAnswer = []() -> HostResultCode { throw PrintException("kaputt", "here", 1); };
    EXPECT_EQ(print({"A", "B", "C"}), HostResultCode::GeneralFailure);
    // Each run reaches A and B and never C, which gives two calls per run. An exception stops the
    // loop as a failure code does, but comes back as GeneralFailure.
    EXPECT_EQ(calls.size(), 4U);
    EXPECT_EQ(host.logged(LogLevel::Info).back(), "Beende PDF-Erstellung: Fehler sind aufgetreten");

    request.nutzdaten.reset();
    EXPECT_EQ(createPdfs(nullptr, request, *this, factory, defdaten, "", nullptr, false, 0),
              HostResultCode::GeneralFailure);
    EXPECT_THAT(host.errors(), ElementsAre("Aufruf der PDF-Erstellung ist gescheitert, Fehlercode = 5",
                                           "Es wurde eine Ausnahme beim Druck erzeugt und gefangen: kaputt",
                                           "Keine Nutzdaten vorhanden"));
}

}  // namespace
}  // namespace kalvo::test
