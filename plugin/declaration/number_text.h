#pragma once

#include <optional>
#include <string>

#include "comp/kalvozub2/model/zub_identifier.h"
#include "plugin/declaration/attributes.h"
#include "util/text/conversions.h"

namespace kalvo::zub2 {

/// An attribute that should hold a number. It is converted once: the text may be of any length, and that of a Usb or a
/// Vordruck serves every field inside.
class NumberText {
public:
    /// A missing attribute changes nothing.
    void assign(const XMLCh* value) {
        if (value != nullptr) {
            assignValue(text_, value);
            number_ = util::tryFromString<Index>(text_);
        }
    }

    void clear() {
        text_.clear();
        number_.reset();
    }

    const std::string& text() const { return text_; }

    /// Nothing unless the text is a whole number of 32 bits.
    std::optional<Index> number() const { return number_; }

private:
    std::string text_;
    std::optional<Index> number_;
};

}  // namespace kalvo::zub2
