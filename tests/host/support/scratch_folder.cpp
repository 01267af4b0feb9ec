/*
 * Gives a test a folder of its own below the system's temporary directory, from construction to
 * destruction.
 */
#include "tests/host/support/scratch_folder.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace kalvo::host {

ScratchFolder::ScratchFolder() {
    std::string name = std::filesystem::temp_directory_path() / "kalvo-test-XXXXXX";
    // `mkdtemp` writes the chosen name over the six X in place, so `name` holds the real path
    // afterwards.
    if (mkdtemp(name.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), name);
    }
    path_ = name;
}

ScratchFolder::~ScratchFolder() {
    // With an error code `remove_all` reports failure without throwing, which a destructor must
    // not do.
    std::error_code ignored;
    remove_all(path_, ignored);
}

std::vector<std::string> ScratchFolder::names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
        names.push_back(entry.path().filename());
    }
    // Directory iteration has no fixed order, so tests could not compare the names unsorted.
    std::ranges::sort(names);
    return names;
}

}  // namespace kalvo::host
