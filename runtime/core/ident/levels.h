#pragma once

#include <algorithm>
#include <array>
#include <compare>
#include <initializer_list>
#include <span>
#include <stdexcept>

#include "runtime/core/ident/index.h"

namespace durvanrules_39_0 {

/// Far more levels than a form nests.
inline constexpr std::size_t maxLevelCount = 15;

/// One `T` for each level of an index space, the sub-area level first. Held inline, so it never allocates; going past
/// `maxLevelCount` throws std::length_error.
template <typename T>
class Levels {
public:
    constexpr Levels() = default;
    constexpr Levels(std::initializer_list<T> levels) { append({levels.begin(), levels.size()}); }
    constexpr explicit Levels(std::span<const T> levels) { append(levels); }

    constexpr Levels(const T& first, std::span<const T> further) {
        append(first);
        append(further);
    }

    constexpr void append(const T& level) {
        if (size_ == maxLevelCount) {
            throw std::length_error("Zu viele Indexebenen.");
        }
        levels_[size_++] = level;
    }

    constexpr void append(std::span<const T> levels) {
        for (const T& level : levels) {
            append(level);
        }
    }

    constexpr std::size_t size() const { return size_; }
    constexpr bool empty() const { return size_ == 0; }
    constexpr const T* begin() const { return levels_.data(); }
    constexpr const T* end() const { return begin() + size_; }

    /// Access by level throws std::out_of_range past the last one.
    constexpr const T& operator[](std::size_t level) const { return levels_[checked(level)]; }
    constexpr T& operator[](std::size_t level) { return levels_[checked(level)]; }
    constexpr const T& back() const { return (*this)[size() - 1]; }

    friend constexpr bool operator==(const Levels& a, const Levels& b) { return std::is_eq(a <=> b); }

    friend constexpr std::strong_ordering operator<=>(const Levels& a, const Levels& b) {
        return std::lexicographical_compare_three_way(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    constexpr std::size_t checked(std::size_t level) const {
        if (level >= size_) {
            throw std::out_of_range("Die Indexebene existiert nicht.");
        }
        return level;
    }

    std::uint32_t size_ = 0;
    std::array<T, maxLevelCount> levels_{};
};

using LevelIndexes = Levels<Index>;

}  // namespace durvanrules_39_0
