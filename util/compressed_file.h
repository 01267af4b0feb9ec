#pragma once

#include <cstddef>
#include <span>

namespace kalvo::util {

/// A file that the build has put into the library as a zlib stream; see cmake/embed.cmake.
struct CompressedFile {
    std::span<const unsigned char> bytes{};
    std::size_t inflatedSize{};
};

}  // namespace kalvo::util
