#pragma once

#include <string_view>

namespace kalvo::print2 {

/// Whether documents of this type show no sub-areas and arrange their closing block in a way of their own.
constexpr bool hasSpecialLayout(std::string_view documentType) {
    return documentType == "FZD" || documentType == "FZDoMStB" || documentType == "KEeU";
}

}  // namespace kalvo::print2
