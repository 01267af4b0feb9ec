/*
 * Covers the checks made on the delivery as a whole: the number of blocks, distinct tickets, and
 * whether the PDF files can be written. The fake host stands in for the file system and records
 * created files, while the lock test also needs a real file on disk. Blocks are added to or
 * removed from the request between runs, so the order of the steps within a test matters.
 */
#include "plugin/steps/delivery_checks.h"

#include <cstdio>

#include <sys/file.h>

#include "tests/plugin/support/request_case.h"

namespace kalvo::zub2 {
namespace {

using enum HostResultCode;
using testing::ElementsAre;
using testing::Key;

using DeliveryChecks = test::RequestTest;

TEST_F(DeliveryChecks, WantOneBlockAndDistinctTickets) {
    // Elements in braces are evaluated from left to right, so the ticket check runs last and its
    // message is the last one logged.
    const auto codes = [&] { return std::vector{run(NoSammeldatenAllowed()), run(CheckNutzdatenTickets())}; };
    EXPECT_THAT(codes(), ElementsAre(Success, Success));
    // Tickets are compared with regard to case: "t1" next to "T1" is no duplicate, a second "T1"
    // is.
    addDeclaration("t1");
    EXPECT_THAT(codes(), ElementsAre(TooManyDataBlocks, Success));
    addDeclaration("T1");
    EXPECT_THAT(codes(), ElementsAre(TooManyDataBlocks, DuplicateTicket));
    EXPECT_EQ(host.errors().back(), "Nutzdatenticket T1 kommt mehrfach vor");
    // A list without blocks and a missing list are told apart by their codes.
    request.nutzdaten = std::make_unique<ZUBNutzdatenListe>();
    EXPECT_THAT(codes(), ElementsAre(InternalFailure, InternalFailure));
    request.nutzdaten.reset();
    EXPECT_THAT(codes(), ElementsAre(InconsistentState, InconsistentState));
    // No PDF was asked for in this fixture, so the check passes even without a delivery.
    EXPECT_EQ(run(CheckPrintWriteAccess()), Success);
}

class PrintWriteAccess : public test::RequestTest {
protected:
    PrintWriteAccess() { parameters.pdfPrint = true; }

    void expectRefusal(HostResultCode code, const std::string& message) {
        // Clearing the log first limits the comparison to the messages of this run.
        host.log.clear();
        EXPECT_EQ(run(CheckPrintWriteAccess()), code);
        EXPECT_THAT(host.errors(), ElementsAre(message));
    }
};

TEST_F(PrintWriteAccess, CreatesTheFileOfEachBlockUntilOneFails) {
    addDeclaration("T2");
    addDeclaration("T3");
    // %t becomes the ticket of each block. T1 is created, T2 fails, and T3 is never tried; the
    // file of T1 remains.
    parameters.pdfFileName = "out_%t.pdf";
    host.unwritable = {"out_T2.pdf"};
    expectRefusal(PdfNotWritable, "PDF-Datei fuer Ausdruck kann nicht angelegt werden: out_T2.pdf");
    EXPECT_THAT(host.files, ElementsAre(Key("out_T1.pdf")));
}

TEST_F(PrintWriteAccess, RefusesAnExistingFileThatIsReadOnlyOrLocked) {
    // The process id keeps parallel test runs from sharing the file.
    const std::string path = testing::TempDir() + "write_access_" + std::to_string(::getpid()) + ".pdf";
    const std::string refusal = "PDF-Datei fuer Ausdruck kann nicht beschrieben werden: " + path;
    std::FILE* file = std::fopen(path.c_str(), "w");
    ASSERT_NE(file, nullptr);
    parameters.pdfFileName = path;
    // The file must exist twice, on disk for the lock and in the fake host so that it counts as
    // existing.
    host.files[path] = "";
    EXPECT_EQ(run(CheckPrintWriteAccess()), Success);
    host.unwritable = {path};
    expectRefusal(PdfNotWritable, refusal);
    // Without this the refusal below would still come from the read-only case and prove nothing
    // about the lock. A flock lock belongs to the open file, so it also conflicts with a second
    // opening in the same process.
    host.unwritable.clear();
    ::flock(::fileno(file), LOCK_SH);
    expectRefusal(PdfNotWritable, refusal);
    std::fclose(file);
    std::remove(path.c_str());
}

TEST_F(PrintWriteAccess, NeedsANameAndTheHostsFileSystem) {
    expectRefusal(InternalFailure, "Vollstaendiger PDF-Dateiname kann nicht bestimmt werden");
    // The file name is still missing here, yet the message is about the file system, so that is
    // obtained before the name is formed.
    host.withoutObject = {iface::HostServiceId::FileSystem};
    expectRefusal(InternalFailure, "Dateisystemobjekt kann nicht instanziiert werden");
    host.remove(iface::HostServiceId::FileSystem);
    expectRefusal(InternalFailure, "Factory fuer Dateisystemobjekt kann nicht instanziiert werden");
}

}  // namespace
}  // namespace kalvo::zub2
