/*
 * Checks joining, splitting and canonicalising of `Path`, and the operating system queries built
 * on it. The path tests work on text, with / as the only separator. Those on the operating system
 * use the running test program, the temporary directory and a link they create themselves.
 * Expected failures go through `throwsWith`, which compares code and full message.
 */
#include "util/path.h"

#include <array>
#include <cerrno>
#include <filesystem>

#include <gmock/gmock.h>

#include "util/kalvo_exception.h"
#include "util/operating_system.h"

namespace kalvo::util {
namespace {

using exception::KalvoException;
using testing::AllOf;
using testing::Property;

// Matches a callable, which it runs itself: hence the lambdas in the tests. Throwing nothing or
// another type fails the match.
auto throwsWith(std::int32_t code, const std::string& message) {
    return testing::Throws<KalvoException>(
        AllOf(Property(&KalvoException::getCode, code), Property(&KalvoException::what, testing::StrEq(message))));
}

TEST(KalvoException, IsAGeneralFailureByDefaultAndTakesANullMessage) {
    EXPECT_THAT([] { throw KalvoException(static_cast<const char*>(nullptr)); }, throwsWith(610001001, ""));
}

TEST(Path, JoinsWithOneSeparatorAndConvertsNothing) {
    EXPECT_EQ(Path("out") / "a\\b.pdf", "out/a\\b.pdf");
    // A separator on either side of the join is absorbed, and an empty operand adds nothing. `+`
    // appends its text as it is.
    EXPECT_EQ(Path("a/") / "b", "a/b");
    EXPECT_EQ(Path("a") / "/b", "a/b");
    EXPECT_EQ(Path() / "a" / "", "a");
    EXPECT_EQ(Path("a") + "b" + '/', "ab/");
    EXPECT_TRUE(isAbsolute("/"));
    EXPECT_FALSE(isAbsolute("C:\\a"));
}

TEST(Path, SplitsIntoDirectoryStemAndExtension) {
    // The last / ends the directory and the last dot behind it starts the extension, so "d.e/a"
    // has none and ".profile" is nothing but extension. A trailing / yields the stem ".", and the
    // dots of ".." do not count as an extension.
    const std::array<Path, 4> cases[] = {
        {"/d/e/a.b.c", "/d/e", "a.b", ".c"},
        {"/a.pdf", "/", "a", ".pdf"},
        {"d/a.pdf", "d", "a", ".pdf"},
        {"c:d\\a.pdf", "", "c:d\\a", ".pdf"},
        {"d.e/a", "d.e", "a", ""},
        {".profile", "", "", ".profile"},
        {"dir/", "dir", ".", ""},
        {"dir/..", "dir", "..", ""},
        {"/", "/", "", ""},
        {"", "", "", ""},
    };
    for (const std::array<Path, 4>& expected : cases) {
        // Filled with "old" to show that `split` overwrites its outputs even where a part is
        // empty. The comparison also covers `parts[0]`, which must stay unchanged.
        std::array<Path, 4> parts{expected[0], "old", "old", "old"};
        parts[0].split(parts[1], parts[2], parts[3]);
        EXPECT_EQ(parts, expected);
    }
}

TEST(Path, ReplacesTheExtension) {
    EXPECT_EQ(Path("a.b.xml").replaceExtension("pdf"), "a.b.pdf");
    EXPECT_EQ(Path("a.xml").replaceExtension(""), "a");
    EXPECT_EQ(Path("d.e/a").replaceExtension(".pdf"), "d.e/a.pdf");
}

TEST(Path, CanonicalFormNeedsNoFile) {
    EXPECT_EQ(Path().canonical(), std::filesystem::current_path().string());
    // "missing" need not exist for the ".." behind it to cancel it.
    EXPECT_EQ(Path("missing/.././a").canonical(), Path(DirectoryKind::Current) / "a");
    const Path current(DirectoryKind::Current);
    for (const auto& [path, full] : {std::pair<Path, Path>{".", current},
                                     {"..", current.parentPath()},
                                     {"a/b/..", current / "a"},
                                     {"a//", current / "a"},
                                     {"/.", "/"},
                                     {"/..", "/"}}) {
        EXPECT_EQ(path.canonical(), full) << path;
    }
    EXPECT_EQ(Path(".").canonical().parentPath(), current.parentPath());
    // Far beyond the path length that Linux accepts, which makes canonicalising fail.
    const std::string tooLong(40'000, 'a');
    EXPECT_THAT([&] { Path(tooLong).canonical(); },
                throwsWith(610001053, "Der Dateipfad von \"" + tooLong + "\" konnte nicht kanonisiert werden"));
}

TEST(Path, ConvertsFromUtf16) {
    EXPECT_EQ(fromWidePath(u"/Übung"), "/Übung");
    EXPECT_EQ(fromWidePath(nullptr), "");
    // A lone high surrogate has no UTF-8 form.
    EXPECT_THROW(fromWidePath(u"\xD800"), KalvoException);
}

TEST(OperatingSystem, TellsWhatAPathNames) {
    const Path program = executablePath();
    EXPECT_EQ(fileType(program), FileType::File);
    EXPECT_EQ(fileType(tempDirectory()), FileType::Directory);
    EXPECT_TRUE(tempDirectory().string().ends_with('/'));
    // None of these may throw. `program / "a"` treats a file as a directory, the last one is too
    // long, and the one with a null character would name the existing program if it were cut off
    // there.
    for (const Path& path :
         {Path(), program + ".missing", program / "a", program + '\0', Path(std::string(9000, 'a'))}) {
        EXPECT_FALSE(exists(path)) << path;
    }
}

TEST(OperatingSystem, ReportsOtherFailuresThanAMissingFile) {
    // A link to itself cannot be resolved and fails with `ELOOP`, which is not the same as a
    // missing file. The process id keeps parallel runs apart.
    const Path loop = tempDirectory() / ("kalvo_loop_" + std::to_string(processId()));
    std::filesystem::create_symlink(loop.string(), loop.string());
    EXPECT_THAT([&] { fileType(loop); },
                throwsWith(610001053, "Die Dateiattribute von " + loop.string() +
                                          " konnten nicht gelesen werden, Systemfehlercode " + std::to_string(ELOOP)));
    std::filesystem::remove(loop.string());
}

TEST(OperatingSystem, FindsTheModuleOfAnAddress) {
    const int onTheStack = 0;
    EXPECT_EQ(moduleDirectory(), executablePath().parentPath());
    // With libstdc++ this text lies in the library's own constant data, so its address leads to
    // that module. An address on the stack belongs to none.
    EXPECT_THAT(moduleFilePath(std::bad_alloc().what()).filename().string(), testing::StartsWith("libstdc++"));
    EXPECT_EQ(moduleFilePath(&onTheStack), "");
}

}  // namespace
}  // namespace kalvo::util
