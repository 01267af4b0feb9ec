#pragma once

#include <cstddef>
#include <string_view>

namespace kalvo::zub2 {

/// Identifies a built-in print template. A data kind without one has the empty descriptor.
struct PrintTemplateDescriptor {
    std::string_view label{};
    std::string_view dataKind{};
    std::string_view year{};
    std::string_view name{};
    std::size_t inflatedSize = 0;
};

}  // namespace kalvo::zub2
