#pragma once

#include <string_view>

#include "runtime/core/api/permitted_characters.h"
#include "runtime/core/text/utf8.h"

namespace durvanrules_39_0 {

/// Tests values against a data kind's character set, which must outlive it.
class LegalCharTester {
public:
    explicit LegalCharTester(const PermittedCharacters& erlaubteZeichen) : erlaubteZeichen_(erlaubteZeichen) {}

    /// False also for malformed UTF-8 and for any character above U+FFFF.
    bool isLegal(std::string_view value) const {
        for (std::size_t position = 0; position < value.size();) {
            const bool isAscii = static_cast<unsigned char>(value[position]) < 0x80;
            const char16_t character = isAscii ? value[position++] : utf8Naechstes(position, value);
            if (character == noCodePoint || !erlaubteZeichen_.contains(character)) {
                return false;
            }
        }
        return true;
    }

private:
    const PermittedCharacters& erlaubteZeichen_;
};

}  // namespace durvanrules_39_0
