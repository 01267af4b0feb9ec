/*
 * Answers questions about files, directories, modules, the process and local time through POSIX
 * calls, the dynamic loader and std::filesystem, and returns paths as Path texts. Failures surface
 * in two ways: fileType and the two directory lookups throw KalvoException with the system's error
 * number in the message, while a program or module that cannot be determined gives an empty path.
 * The module lookups build on each other, from directory to file to executable.
 */
#include "util/operating_system.h"

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

#include <dlfcn.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include "util/kalvo_exception.h"

namespace kalvo::util {
namespace {

using exception::KalvoException;

[[noreturn]] void throwSystemError(std::int32_t code, const std::string& message, int systemError) {
    throw KalvoException(code, message + ", Systemfehlercode " + std::to_string(systemError));
}

}  // namespace

FileType fileType(const Path& path) {
    // The system would cut the text at the NUL and answer for another path.
    if (path.string().find('\0') != std::string::npos) {
        return FileType::NotFound;
    }
    struct stat status {};
    // stat follows links, so a link whose target is gone counts as NotFound.
    if (::stat(path.c_str(), &status) == 0) {
        return S_ISDIR(status.st_mode) ? FileType::Directory : FileType::File;
    }
    // Copied at once, because building the message may change errno.
    const int error = errno;
    // ENOTDIR comes from a path such as "file.txt/x", which goes on below a plain file.
    if (error != ENOENT && error != ENOTDIR && error != ENAMETOOLONG) {
        throwSystemError(KalvoException::fileAccessFailure,
                         "Die Dateiattribute von " + path.string() + " konnten nicht gelesen werden", error);
    }
    return FileType::NotFound;
}

bool exists(const Path& path) {
    return fileType(path) != FileType::NotFound;
}

Path currentDirectory() {
    std::error_code error;
    const std::filesystem::path directory = std::filesystem::current_path(error);
    if (error) {
        throwSystemError(KalvoException::pathUnavailable, "Konnte das aktuelle Arbeitsverzeichnis nicht ermitteln",
                         error.value());
    }
    return directory.string();
}

Path tempDirectory() {
    std::error_code error;
    const std::filesystem::path directory = std::filesystem::temp_directory_path(error);
    if (error) {
        throwSystemError(KalvoException::pathUnavailable,
                         "Konnte das Anwenderverzeichnis fuer temporaere Dateien nicht ermitteln", error.value());
    }
    // Joining an empty name adds a separator only where none is: "/tmp" becomes "/tmp/".
    return (directory / "").string();
}

Path executablePath() {
    std::error_code ignored;
    // On failure read_symlink returns an empty path, so the error code needs no look.
    return std::filesystem::read_symlink("/proc/self/exe", ignored).string();
}

Path moduleFilePath(const void* address) {
    static const char insideThisModule = 0;
    Dl_info info{};
    void* entry = nullptr;
    // The address of the static byte lies in the module this code is linked into, which is how
    // null finds its own module. With RTLD_DL_LINKMAP the loader stores a link_map pointer in
    // entry.
    if (::dladdr1(address ? address : &insideThisModule, &info, &entry, RTLD_DL_LINKMAP) == 0) {
        return {};
    }
    // The loader keeps no name for the program itself, and that of a library as it was asked for.
    const Path name = static_cast<const link_map*>(entry)->l_name;
    return name == "" ? executablePath() : name.canonical();
}

Path moduleDirectory(const void* address) {
    return moduleFilePath(address).parentPath();
}

std::uint32_t processId() {
    return static_cast<std::uint32_t>(::getpid());
}

std::tm localTime(std::time_t moment) {
    std::tm calendar{};
    ::localtime_r(&moment, &calendar);
    return calendar;
}

TimeZone localTimeZone() {
    ::tzset();
    // timezone counts seconds west of UTC, so one hour east is -3600 and gives -60. daylight tells
    // whether the zone has daylight saving rules, not whether they apply now.
    return {static_cast<std::int32_t>(::timezone / 60), ::daylight != 0};
}

}  // namespace kalvo::util
