/*
 * Measures and cuts slash-separated paths without copying; the returned views point into the
 * argument.
 */
#include "runtime/core/text/paths.h"

#include <algorithm>

namespace durvanrules_39_0 {

std::int32_t countSlashes(std::string_view path) {
    return static_cast<std::int32_t>(std::ranges::count(path, '/'));
}

std::int32_t pathDepth(std::string_view path) {
    return countSlashes(path) - 1;
}

std::string_view pathPrefix(std::string_view path, std::int32_t depth) {
    std::size_t end = 0;
    // For "/A/B/C" and depth 1, end moves to 2 and then to 4, which leaves "/A/B". A negative
    // depth gives an empty prefix.
    for (std::int32_t level = 0; level <= depth && end != std::string_view::npos; ++level) {
        end = path.find('/', end + 1);
    }
    return path.substr(0, end);
}

std::string_view lastSegment(std::string_view path) {
    return path.substr(path.rfind('/') + 1);
}

}  // namespace durvanrules_39_0
