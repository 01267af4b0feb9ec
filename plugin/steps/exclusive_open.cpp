#include "plugin/steps/exclusive_open.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace kalvo::zub2 {

bool canOpenExclusively(const std::string& path) {
    const int file = ::open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (file < 0) {
        return false;
    }
    // A file system without locks is no reason to refuse the file.
    const bool isLocked = ::flock(file, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(file);
    return !isLocked;
}

}  // namespace kalvo::zub2
