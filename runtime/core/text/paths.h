#pragma once

#include <cstdint>
#include <string_view>

/// The paths of fields and containers, such as "/EUER/AnlEÜR801/6000101".
namespace durvanrules_39_0 {

std::int32_t countSlashes(std::string_view path);

/// The number of containers above the path's last segment: 1 for "/A/B".
std::int32_t pathDepth(std::string_view path);

/// The path's first `depth` + 1 segments, or all of it when it has fewer: "/A/B" for "/A/B/C" and 1.
std::string_view pathPrefix(std::string_view path, std::int32_t depth);

/// The text after the last "/"; the whole text when there is none.
std::string_view lastSegment(std::string_view path);

}  // namespace durvanrules_39_0
