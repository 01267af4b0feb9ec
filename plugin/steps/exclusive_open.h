#pragma once

#include <string>

namespace kalvo::zub2 {

/// Whether an existing file can be opened for reading and writing and no other opener has locked it. The file is
/// closed again unchanged.
bool canOpenExclusively(const std::string& path);

}  // namespace kalvo::zub2
