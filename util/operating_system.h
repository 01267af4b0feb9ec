#pragma once

#include <cstdint>
#include <ctime>

#include "util/path.h"

// All that the library asks of the operating system.

namespace kalvo::util {

enum class FileType : std::int32_t {
    NotFound = 0,
    File = 2,  ///< Any entry that is not a directory.
    Directory = 3,
};

/// What the path names, links followed. A text that cannot be a path is `NotFound`; any other failure of the system,
/// such as a directory that may not be searched, throws `KalvoException`.
FileType fileType(const Path& path);
bool exists(const Path& path);

/// The working directory, and the directory for temporary files with a separator at its end.
/// Both throw `KalvoException` when the system does not tell them.
Path currentDirectory();
Path tempDirectory();

/// The file of the running program; empty when the system does not tell it.
Path executablePath();

/// The file, or the directory, of the program or shared library that holds `address`; empty when none does.
/// Null stands for the one that this code is linked into.
Path moduleFilePath(const void* address = nullptr);
Path moduleDirectory(const void* address = nullptr);

std::uint32_t processId();

/// The local calendar time of a moment.
std::tm localTime(std::time_t moment);

struct TimeZone {
    std::int32_t minutesWest = 0;  ///< How far standard time lies behind UTC.
    bool hasDaylightSaving = false;
};

TimeZone localTimeZone();

}  // namespace kalvo::util
