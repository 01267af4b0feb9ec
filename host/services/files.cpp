/*
 * Reads and writes whole files and standard streams, and gives the plug-in its view of a single
 * path. Helpers report failure through their result and `errno`, which the public functions turn
 * into a `std::system_error`; `FileSystemObject` answers with a `bool` instead. Replacing a
 * regular file goes through a temporary neighbour that is renamed over the target.
 */
#include "host/services/files.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace kalvo::host {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File openFile(const std::string& path, const char* mode) {
    return {std::fopen(path.c_str(), mode), std::fclose};
}

[[noreturn]] void throwCannot(const char* verb, const std::string& name) {
    // Saved first, because building the message could change `errno`.
    const int error = errno;
    throw std::system_error(error, std::generic_category(), std::string("cannot ") + verb + " " + name);
}

bool writeAll(std::FILE* file, std::string_view content) {
    // Writing a single item of zero bytes would return 0 and look like a failure, hence the test
    // for empty content. The flush brings out write errors that would otherwise appear only on
    // closing, where they go unnoticed.
    return (content.empty() || std::fwrite(content.data(), content.size(), 1, file) == 1) && std::fflush(file) == 0;
}

/// Writes a new file beside `target` and renames it. `old` is the status of an existing target. Sets errno on failure.
bool writeAndRename(const std::filesystem::path& target, std::string_view content, const struct stat* old) {
    // A rename replaces its target in one step only within one file system, hence the same folder.
    // The "x" in the mode below refuses a name that already exists.
    const std::string temporary = target.parent_path() / (".kalvo-" + std::to_string(std::random_device()()));
    const File file = openFile(temporary, "wbx");
    if (!file) {
        return false;
    }
    const int descriptor = fileno(file.get());
    // The order matters: permissions and content must be complete and on the disk before the
    // rename makes them visible under the target's name.
    const bool done = (old == nullptr || fchmod(descriptor, old->st_mode & ACCESSPERMS) == 0) &&
                      writeAll(file.get(), content) && fsync(descriptor) == 0 &&
                      std::rename(temporary.c_str(), target.c_str()) == 0;
    if (!done) {
        const int error = errno;
        std::remove(temporary.c_str());
        errno = error;
    }
    return done;
}

bool tryReplaceFile(const std::string& path, std::string_view content) {
    struct stat old {};
    if (stat(path.c_str(), &old) != 0) {
        // Only a path that does not exist may be created; any other failure of `stat` is reported
        // as it is.
        return errno == ENOENT && writeAndRename(path, content, nullptr);
    }
    if (!S_ISREG(old.st_mode)) {
        // A device or pipe must be written in place, as a rename would put a regular file where it
        // was.
        const File file = openFile(path, "wb");
        return file && writeAll(file.get(), content);
    }
    // The canonical path, so that a symbolic link stays one.
    return access(path.c_str(), W_OK) == 0 && writeAndRename(std::filesystem::canonical(path), content, &old);
}

std::string readAll(std::FILE* file, const std::string& name) {
    std::string content;
    if (struct stat status{}; fstat(fileno(file), &status) == 0 && S_ISREG(status.st_mode)) {
        content.reserve(static_cast<std::size_t>(status.st_size));
    }
    char buffer[1 << 16];
    // `fread` returns 0 both at the end and on an error, which `ferror` tells apart afterwards.
    while (const std::size_t count = std::fread(buffer, 1, sizeof buffer, file)) {
        content.append(buffer, count);
    }
    if (std::ferror(file) != 0) {
        throwCannot("read", name);
    }
    return content;
}

}  // namespace

std::string readWholeFile(const std::string& path) {
    const File file = openFile(path, "rb");
    if (!file) {
        throwCannot("read", path);
    }
    return readAll(file.get(), path);
}

std::string readStandardInput() {
    return readAll(stdin, "standard input");
}

void replaceFile(const std::string& path, std::string_view content) {
    if (!tryReplaceFile(path, content)) {
        throwCannot("write", path);
    }
}

void writeStandardOutput(std::string_view content) {
    if (!writeAll(stdout, content)) {
        throwCannot("write", "standard output");
    }
}

bool FileSystemObject::create() {
    // Fails if the file already exists, so a trial never empties one.
    return openFile(path_, "wx") != nullptr;
}

void FileSystemObject::finishCreate(int) {
    // Does not check who made the file, so it may follow only a `create()` that returned true.
    std::remove(path_.c_str());
}

bool FileSystemObject::check(plugin2::iface::FileCheck mode) const {
    return access(path_.c_str(), mode == plugin2::iface::FileCheck::Writable ? W_OK : F_OK) == 0;
}

bool FileSystemObject::readFile(std::string& content) {
    try {
        content = readWholeFile(path_);
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

}  // namespace kalvo::host
