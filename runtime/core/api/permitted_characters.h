#pragma once

#include <bitset>
#include <cstddef>
#include <initializer_list>

namespace durvanrules_39_0 {

/// The characters that a field's value may hold. None above U+FFFF is ever permitted.
class PermittedCharacters {
public:
    /// Both ends belong to the range.
    struct Range {
        char16_t first;
        char16_t last;
    };

    PermittedCharacters() = default;

    PermittedCharacters(std::initializer_list<Range> ranges) {
        for (const Range& range : ranges) {
            for (std::size_t character = range.first; character <= range.last; ++character) {
                permitted_.set(character);
            }
        }
    }

    bool contains(char32_t character) const { return character < permitted_.size() && permitted_[character]; }
    std::size_t size() const { return permitted_.count(); }

private:
    std::bitset<0x10000> permitted_;
};

}  // namespace durvanrules_39_0
