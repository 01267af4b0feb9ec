#pragma once

#include <cstdint>

namespace kalvo::host::engine {

/// Every length of the engine; positions count from the page's top left corner.
using Millimetres = float;

inline constexpr Millimetres pageWidth = 210;
inline constexpr Millimetres pageHeight = 297;
inline constexpr Millimetres millimetresPerPoint = 25.4F / 72;

struct Rectangle {
    Millimetres x = 0;
    Millimetres y = 0;
    Millimetres width = 0;
    Millimetres height = 0;
};

/// 0xRRGGBB.
using Colour = std::uint32_t;

struct Font {
    float points = 9;
    bool bold = false;
};

enum class Alignment { Left, Centre, Right };

}  // namespace kalvo::host::engine
