#pragma once

#include <span>
#include <string>
#include <vector>

#include "tests/rules/support/check.h"

namespace kalvo_77_2017::test {

/// An amount column of a table of assets, and the amount that each of its filled rows holds.
struct FilledColumn {
    int rows;
    int total;
    int amount;
};

struct FilledTable {
    int designation;
    std::vector<FilledColumn> columns;
};

/// The changes that list the same asset in the first and the last row of each table, and state the totals.
/// `partner` is like "@7", or empty for the Anlage AVEÜR.
std::string listing(std::span<const FilledTable> tables, const std::string& partner = "");

/// Expects of a declaration with that listing that each designation and each total is missed when it is taken
/// away, and that each total is held to its own column to the cent.
void expectTablesChecked(const Declaration& listed, std::span<const FilledTable> tables,
                         const std::string& partner = "");

}  // namespace kalvo_77_2017::test
