/*
 * Reads indexes from text and cuts pieces out of index lists. `subVector` is strict about its
 * start and pads its end, while `clampedSubVector` and `withoutLast` shorten whatever they are
 * asked for to what is there.
 */
#include "runtime/core/ident/index.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>

#include <boost/lexical_cast/bad_lexical_cast.hpp>

namespace durvanrules_39_0 {

bool isUnresolved(IndexSpan indexes) {
    return std::ranges::find(indexes, unresolvedIndex) != indexes.end();
}

Index parseIndex(std::string_view text) {
    // `std::from_chars` takes a minus but no plus. The plus of "+-5" is kept so that the text is
    // rejected.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Index index = 0;
    const char* const end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, index);
    // The error code covers overflow and missing digits, the end pointer a rest such as the "a" in
    // "12a".
    if (result.ec != std::errc{} || result.ptr != end) {
        throw boost::bad_lexical_cast();
    }
    return index;
}

Indexes subVector(IndexSpan source, std::size_t from, std::size_t to) {
    if (from > source.size() || from > to) {
        throw std::invalid_argument("Value for params i_from (" + std::to_string(from) + "), i_to (" +
                                    std::to_string(to) + ") and the size of input vector i_source (" +
                                    std::to_string(source.size()) + ") are incompatible.");
    }
    // No padding here, even when `to` is larger.
    if (from == source.size()) {
        return {};
    }
    const IndexSpan rest = source.subspan(from);
    Indexes result(rest.begin(), rest.end());
    // Cuts or pads: from {4, 5, 6}, 1 to 2 gives {5} and 1 to 5 gives {5, 6, 0, 0}.
    result.resize(to - from, anyIndex);
    return result;
}

Indexes clampedSubVector(IndexSpan source, std::ptrdiff_t from, std::ptrdiff_t to) {
    from = std::max<std::ptrdiff_t>(from, 0);
    to = std::min(to, std::ssize(source));
    return to > from ? Indexes(source.begin() + from, source.begin() + to) : Indexes{};
}

Indexes withoutLast(IndexSpan source, std::size_t count) {
    // A `count` above the size makes the end negative, which yields an empty list.
    return clampedSubVector(source, 0, std::ssize(source) - static_cast<std::ptrdiff_t>(count));
}

}  // namespace durvanrules_39_0
