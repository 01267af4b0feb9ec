#pragma once

#include <utility>
#include <vector>

namespace durvanrules_39_0 {

/// Puts a list of known length together in one expression: `VectorBuilder<Index>(2).append(1).append(7).build()`.
template <typename T>
class VectorBuilder {
public:
    explicit VectorBuilder(std::size_t expectedSize) { elements_.reserve(expectedSize); }

    VectorBuilder& append(T element) {
        elements_.push_back(std::move(element));
        return *this;
    }

    /// Hands the elements over and leaves the builder empty.
    std::vector<T> build() { return std::exchange(elements_, {}); }

private:
    std::vector<T> elements_;
};

}  // namespace durvanrules_39_0
