/*
 * Checks small services of the host: tax number formats, settings, console output and the
 * replacing of files. The first three work on local objects and string streams. The file tests use
 * a `ScratchFolder` and then look at contents, permissions and entry names. One of them lowers a
 * limit of the whole process and has to lift it again before other code writes files.
 */
#include <csignal>
#include <sstream>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "host/services/console.h"
#include "host/services/files.h"
#include "host/services/settings.h"
#include "host/services/tax_number_data.h"
#include "tests/host/support/scratch_folder.h"

namespace kalvo::host {
namespace {

using namespace plugin2::iface;
using testing::ElementsAre;
namespace fs = std::filesystem;

// The first number splits into office 9181, a fixed 0, district 815 and 08155, and is printed
// without its leading 9 and the fixed 0. The last four cases must be refused: an unknown state, a
// fifth digit other than 0, twelve digits, and a letter O among the digits.
TEST(TaxNumberData, WritesTaxNumbersAsTheirStatesDo) {
    const std::pair<const char*, const char*> cases[] = {
        {"9181081508155", "181/815/08155"},
        {"2202081508156", "02/815/08156"},
        {"2613081508153", "013/815/08153"},
        {"2893081508152", "93815/08152"},
        {"5133081508159", "133/8150/8159"},
        {"9981081508155", ""},
        {"9181181508155", ""},
        {"918108150815", ""},
        {"9181O81508155", ""},
    };
    for (const auto& [taxNumber, expected] : cases) {
        std::string printForm;
        const HostResultCode code = TaxNumberData().getDruckSteuernummer(taxNumber, printForm);
        EXPECT_EQ(printForm, expected);
        // The code and the text must agree: a print form comes with success, an empty one with a
        // failure.
        EXPECT_EQ(code == HostResultCode::Success, !printForm.empty()) << taxNumber;
    }

    const Formatierung hesse = TaxNumberData().getFormatierung(26);
    EXPECT_THAT((std::vector{hesse.praefix, hesse.trenner1, hesse.trenner2, hesse.suffix}),
                ElementsAre("0", "/", "/", ""));
    EXPECT_EQ(TaxNumberData().getFormatierung(28).trenner1, "");
    EXPECT_THROW(TaxNumberData().getFormatierung(25), std::runtime_error);
}

// Methods are compared by their factors, with those of office 2324 as the sample for B. Office
// 1121 is the one where the district decides: 201 to 693 use B, while 200 and 694 just outside do
// not. District 300 lies in that range too, but for office 1129 it changes nothing.
TEST(TaxNumberData, ChoosesBerlinsMethodByOfficeThenDistrict) {
    const TaxNumberData data;
    const std::vector<int> methodB = data.getPruefziffernverfahren(23, 2324, 815).faktoren;
    const std::tuple<int, int, bool> cases[] = {{1129, 300, false}, {1115, 100, true}, {1131, 100, true},
                                                {1121, 200, false}, {1121, 201, true}, {1121, 693, true},
                                                {1121, 694, false}};
    for (const auto& [office, district, usesB] : cases) {
        EXPECT_EQ(data.getPruefziffernverfahren(11, office, district).faktoren == methodB, usesB)
            << office << " " << district;
    }
}

TEST(Settings, TakeOnlyKnownKeysWithValuesOfTheirType) {
    Settings settings;
    // 2147483648 is one more than a 32-bit int can hold, and "1x" begins with a number but does
    // not end with it. Both must be refused, not shortened.
    for (const char* wrong : {"unknown=1", "test.datum", "ergebnis.max_fehler=1x",
                              "ergebnis.max_fehler=", "ergebnis.max_fehler=2147483648", "log.regeln_debug=ja"}) {
        EXPECT_THROW(settings.assign(wrong), std::invalid_argument) << wrong;
    }
    // The value holds an equals sign itself, so the key has to end at the first one.
    settings.assign("druck.vorlage=<a b=\"c\"/>");
    std::string text;
    int number = 0;
    EXPECT_EQ(settings.getString("druck.vorlage", text), HostResultCode::Success);
    EXPECT_EQ(text, "<a b=\"c\"/>");
    EXPECT_NE(settings.getInt("druck.vorlage", number), HostResultCode::Success);
}

TEST(Console, EscapesControlCharactersAndDropsLowLevels) {
    std::ostringstream out;
    Console console(out);
    console.log(LogLevel::Info, "dropped");
    // An escaped line break keeps a message from faking a line of its own. U+009B is a control
    // character too, although UTF-8 writes it in two bytes; ä and § must pass unchanged.
    console.log(LogLevel::Error, "a\nkalvo: success\x1b[2J\u009bä§");
    EXPECT_EQ(out.str(), "error: a\\x0akalvo: success\\x1b[2J\\x9bä§\n");
}

TEST(Console, ShowsProgressOnlyOnATerminalAndOnLongRuns) {
    const auto shown = [](bool isTerminal, std::chrono::hours patience) {
        std::ostringstream out;
        Console console(out, isTerminal, patience);
        // Multiplying by 100 before dividing would overflow a 32-bit int here, yet the result must
        // be 50 %.
        console.showProgress(ProgressPhase::Reading, 1'000'000'000, 2'000'000'000);
        // A total of 0 must neither divide by zero nor show a percentage.
        console.showProgress(ProgressPhase::Processing, 0, 0);
        console.say("done");
        return out.str();
    };
    EXPECT_EQ(shown(true, {}), "\r\x1b[Kreading 50 %\r\x1b[Kkalvo: done\n");
    EXPECT_EQ(shown(false, {}), "kalvo: done\n");
    EXPECT_EQ(shown(true, std::chrono::hours(1)), "kalvo: done\n");
}

TEST(ReplaceFile, KeepsLinksAndPermissions) {
    const ScratchFolder folder;
    replaceFile(folder / "file", "old");
    fs::permissions(folder / "file", fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("file", folder / "link");

    // Writing through the link has to change its target. If the link itself were replaced, `file`
    // would still hold "old".
    replaceFile(folder / "link", "new");

    EXPECT_EQ(readWholeFile(folder / "file"), "new");
    EXPECT_EQ(fs::status(folder / "file").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // Also shows that no temporary file is left behind.
    EXPECT_THAT(folder.names(), ElementsAre("file", "link"));
}

TEST(ReplaceFile, LeavesTheOldFileAndNoOtherWhenSpaceRunsOut) {
    const ScratchFolder folder;
    replaceFile(folder / "file", "old");

    // By default this signal ends the process when a file outgrows the limit. Ignored, it lets the
    // write fail with an error that `replaceFile` can report.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    // Only the soft limit goes down. The hard limit stays, since a process without privileges
    // could not raise it again.
    const rlimit tight{1000, unlimited.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
    // 2000 bytes against a limit of 1000 make the write fail after part of the data may already be
    // on disk. EXPECT, unlike ASSERT, goes on after a failure, so the limit is put back in any
    // case.
    EXPECT_THROW(replaceFile(folder / "file", std::string(2000, 'x')), std::system_error);
    EXPECT_THROW(replaceFile(folder / "other", std::string(2000, 'x')), std::system_error);
    setrlimit(RLIMIT_FSIZE, &unlimited);

    EXPECT_EQ(readWholeFile(folder / "file"), "old");
    EXPECT_THAT(folder.names(), ElementsAre("file"));
}

}  // namespace
}  // namespace kalvo::host
