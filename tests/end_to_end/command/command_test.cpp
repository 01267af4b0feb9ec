/*
 * Runs the built command through a shell and judges it from outside, by its exit status, its two
 * output streams and the files it leaves behind. The fixture starts each run in a scratch folder
 * and keeps the streams in another one, so a listing of the scratch folder shows just what the
 * test and the command put there. The tests cover the status for many kinds of outcome, the rule
 * that a target file changes only after full success, and the texts about the command itself.
 */
#include <cstdlib>

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "host/services/files.h"
#include "tests/end_to_end/support/documents.h"
#include "tests/host/support/scratch_folder.h"

namespace kalvo::host {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

/// Runs the built command in a scratch folder, where $E names the folder of the examples.
class Command : public testing::Test {
protected:
    // Both parameters are pasted into the shell line as they are. Arguments may therefore use $E
    // and redirections, and before must end with a semicolon. It runs in the same shell, so a
    // limit set there also holds for the command.
    int kalvo(const std::string& arguments, const std::string& before = "") {
        const ScratchFolder streams;
        // exec redirects the shell itself, and a redirection in the arguments, such as >/dev/full,
        // still overrides it for the command. The paths stand in single quotes and must not
        // contain one.
        const std::string line = "cd '" + folder / "" + "'; E='" + examplePath("") + "'; exec >'" + streams / "out" +
                                 "' 2>'" + streams / "err" + "'; " + before + " '" KALVO_COMMAND "' " + arguments;
        const int status = std::system(line.c_str());
        out = readWholeFile(streams / "out");
        err = readWholeFile(streams / "err");
        // A shell that did not exit normally gives -1, which matches no expected status.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    const ScratchFolder folder;
    std::string out;
    std::string err;
};

TEST_F(Command, ACleanCheckWritesTheResultAndOneLine) {
    EXPECT_EQ(kalvo(R"(check - <"$E/small.xml")"), 0);
    EXPECT_THAT(out, StartsWith("<?xml"));
    EXPECT_THAT(out, HasSubstr("<Erfolg/>"));
    EXPECT_EQ(err, "kalvo: success (0)\n");
}

TEST_F(Command, StatusAndLastLineTellTheOutcome) {
    replaceFile(folder / "hint.xml", withFields(example("small.xml"), field("6008503", "1,00")));
    // Status 0 covers success and hints, 1 means errors were found, and 2 covers wrong usage and
    // files that cannot be read or written. A row gives only the end of the error output. The same
    // hint.xml ends with 0 by default but with 1 under --authenticated, and --no-hints turns its
    // outcome into plain success.
    const std::tuple<const char*, int, const char*> cases[] = {
        {R"(check --nds "$E/small_nds.xml")", 0, "success (0)"},
        {"check hint.xml", 0, "hints found (610001003)"},
        {"check --no-hints hint.xml", 0, "success (0)"},
        {R"(check "$E/mistakes.xml")", 1, "kalvo: errors found (610001002)"},
        {"check --authenticated hint.xml", 1, "(610001002)"},
        {"write --no-errors hint.xml -o out.xml", 2, "(see kalvo --help)"},
        {"", 2, "(see kalvo --help)"},
        {"check --set ergebnis.max_fehler=viele hint.xml", 2, "(see kalvo --help)"},
        {"check --data-kind ESt hint.xml", 2, "(see kalvo --help)"},
        {"check missing.xml", 2, "cannot read missing.xml: No such file or directory"},
        {"check .", 2, "Is a directory"},
        {"check hint.xml >/dev/full", 2, "No space left on device"},
        {"check --plugin hint.xml hint.xml", 2, "invalid ELF header"},
        {"write hint.xml -o nowhere/out.xml", 2, "No such file or directory"},
        {"print hint.xml -o nowhere/out.pdf", 2, "(610501004)"},
        {"print hint.xml -o out.pdf --time-stamp 20180231120000", 2, "(see kalvo --help)"},
        {"print hint.xml -o out.pdf --data-kind EUERDueKTX", 2, "EUERDueKTX cannot be printed"},
        {"schema other.xsd", 2, "there is no schema \"other.xsd\""},
        {"check --set log.regeln_debug=false --set test.datum=20180101120000 hint.xml", 3, "(610001019)"},
        {R"(check "$E/small_nds.xml")", 3, "--nds for the NDS form\nkalvo: the declaration cannot be read (610301006)"},
        {"lists", 3, "no select list (610001008)"},
    };
    for (const auto& [arguments, status, lastLine] : cases) {
        EXPECT_EQ(kalvo(arguments), status) << arguments;
        EXPECT_THAT(err, EndsWith(lastLine + std::string("\n"))) << arguments;
    }
    // Many rows name an output file, yet none is left, not even an empty one.
    EXPECT_THAT(folder.names(), ElementsAre("hint.xml"));
}

TEST_F(Command, WriteAndPrintTouchTheirTargetOnlyWhenAllWentWell) {
    for (const auto& [command, start] : {std::pair{"write", "<Nutzdatenblock>"}, std::pair{"print", "%PDF"}}) {
        replaceFile(folder / "out", "old");
        // Errors in the declaration end the run before the target is touched.
        EXPECT_EQ(kalvo(command + std::string(R"( "$E/mistakes.xml" -o out)")), 1);
        // The limit on file size makes writing fail partway. The old content must survive that,
        // and no temporary file may stay next to it.
        EXPECT_EQ(kalvo(command + std::string(R"( "$E/full.xml" -o out)"), "ulimit -f 2;"), 2);
        EXPECT_EQ(readWholeFile(folder / "out"), "old");
        EXPECT_THAT(folder.names(), ElementsAre("out"));

        // The same command without the limit succeeds, so the failure above came from the limit
        // alone.
        EXPECT_EQ(kalvo(command + std::string(R"( "$E/full.xml" -o out)")), 0);
        EXPECT_THAT(readWholeFile(folder / "out"), StartsWith(start));
        EXPECT_EQ(err, "kalvo: wrote out\nkalvo: success (0)\n");
    }
}

TEST_F(Command, APreviewIsPrintedInSpiteOfErrors) {
    EXPECT_EQ(kalvo(R"(print "$E/mistakes.xml" -o draft.pdf)"), 1);
    // Without --preview the errors prevent the file. With it the file is written, but the status
    // stays 1, so a script still learns of the errors.
    EXPECT_THAT(folder.names(), ElementsAre());
    EXPECT_EQ(kalvo(R"(print "$E/mistakes.xml" -o draft.pdf --preview)"), 1);
    EXPECT_THAT(readWholeFile(folder / "draft.pdf"), StartsWith("%PDF"));
}

TEST_F(Command, TellsAboutItselfAndThePlugin) {
    // Without a name, schema lists the schemas, and with a name it prints that one.
    const std::pair<const char*, const char*> cases[] = {
        {"--help", "Exit status"},
        {"print --help", "ergebnis.max_fehler=20"},
        {"info", "2017_77.xml*3.6"},
        {"info", "DurvanDatenuebernahmeKTX"},
        {"schema", "./durvan11_zds_000002_extern.xsd\n"},
        {"schema zds_000002_11.xsd", "JahressteuererklaerungCType"},
    };
    for (const auto& [arguments, text] : cases) {
        EXPECT_EQ(kalvo(arguments), 0) << arguments;
        EXPECT_THAT(out, HasSubstr(text)) << arguments;
    }
}

}  // namespace
}  // namespace kalvo::host
