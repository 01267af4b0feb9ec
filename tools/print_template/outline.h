#pragma once

#include <string_view>
#include <vector>

namespace kalvo::tools {

/// A heading stands above the form line of its field, and holds all lines up to the next heading of its level or of a
/// higher one. Without a title it only ends the heading before it.
struct Heading {
    int level = 1;
    int field = 0;
    std::string_view title{};
};

/// How one form part is arranged on paper.
struct FormOutline {
    std::string_view name{};
    std::string_view title{};
    std::vector<Heading> headings{};
    std::vector<int> results{};  ///< The fields whose lines stand out.
};

/// The form parts in the order in which they are printed.
std::vector<FormOutline> formOutlines();

}  // namespace kalvo::tools
