#pragma once

#include <array>
#include <string>

namespace kalvo::print2::businesslogic {

/// The ids of the fields that make up a sender; each may be empty.
struct AbsenderFields {
    std::string name1{};
    std::string name2{};
    std::string name3{};
    std::string street{};
    std::string houseNumber{};
    std::string houseNumberAddition{};
    std::string postcode1{};  ///< Goes with `town`.
    std::string town{};
    std::string line2Addition{};
    std::string postcode2{};  ///< Goes with `town` and `line2Addition`.
    std::string postBoxNumber{};
    std::string postBoxPostcode{};
    std::string town2{};
    std::string postcode3{};  ///< Goes with `town2`, or else with `town`.
    std::string telephone{};
    std::string email{};
};

/// The fields of a sender as a numbered set: 1 to 9 the name, 10 to 17 the street address, 18 to 25 the second
/// address, 26 to 33 the post-office box.
struct AbsenderFieldSet {
    std::string prefix{};  ///< Stands before every id.
    std::array<std::string, 33> ids{};

    /// Counted from 1.
    std::string field(std::size_t number) const { return prefix + ids.at(number - 1); }
};

/// Which fields of an `AbsenderFieldSet` give the name.
enum class AbsenderKind { Fields1And4And5 = 0, Field5 = 1, Field2 = 2, Field5Too = 3 };

}  // namespace kalvo::print2::businesslogic
