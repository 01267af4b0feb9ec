#include "runtime/core/ident/index.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace durvanrules_39_0 {

Indexes subVector(IndexSpan source, std::size_t from, std::size_t to) {
    if (from > source.size() || from > to) {
        throw std::invalid_argument("Value for params i_from (" + std::to_string(from) + "), i_to (" +
                                    std::to_string(to) + ") and the size of input vector i_source (" +
                                    std::to_string(source.size()) + ") are incompatible.");
    }
    if (from == source.size()) {
        return {};
    }
    const IndexSpan rest = source.subspan(from);
    Indexes result(rest.begin(), rest.end());
    result.resize(to - from, anyIndex);
    return result;
}

Indexes clampedSubVector(IndexSpan source, std::ptrdiff_t from, std::ptrdiff_t to) {
    from = std::max<std::ptrdiff_t>(from, 0);
    to = std::min(to, std::ssize(source));
    return to > from ? Indexes(source.begin() + from, source.begin() + to) : Indexes{};
}

Indexes withoutLast(IndexSpan source, std::size_t count) {
    return clampedSubVector(source, 0, std::ssize(source) - static_cast<std::ptrdiff_t>(count));
}

}  // namespace durvanrules_39_0
