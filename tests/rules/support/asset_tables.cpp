/*
 * Builds change strings that fill asset tables in a declaration, and checks that the rules notice
 * when part of such a listing goes missing or a total stops fitting. The expectations start from a
 * declaration that already holds the listing and apply one change at a time to a copy, so no case
 * sees the change of another. Both functions need the same tables and partner, or the places they
 * address would differ.
 */
#include "tests/rules/support/asset_tables.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace kalvo_77_2017::test {
namespace {

using std::to_string;

/// Expects that after the change exactly one finding at the place contains the phrase.
void expectFindingAt(const Declaration& base, const std::string& place, const std::string& change,
                     const std::string& phrase) {
    const auto field = identifierOf(place);
    const std::vector<Finding> findings = check(base.with(change));
    // Path, row and partner must all agree. Findings elsewhere, or with another text here, are not
    // counted, so a change may set off further rules without failing the test.
    const auto count = std::ranges::count_if(findings, [&](const Finding& finding) {
        return finding.feld.getPath() == field.getName() && finding.feld.getIndexes() == field.getIndexes() &&
               finding.feld.getNumber() == field.getNumber() && finding.text.find(phrase) != std::string::npos;
    });
    EXPECT_EQ(count, 1) << "after " << change << ": " << summary(findings);
}

}  // namespace

std::string listing(std::span<const FilledTable> tables, const std::string& partner) {
    // A blank at either end lets callers append this text to other changes without two of them
    // running together.
    std::string changes = " ";
    for (const FilledTable& table : tables) {
        // The rows between stay empty, so the totals only fit if a sum reaches across the gap to
        // row 99.
        for (const char* row : {"[1]", "[99]"}) {
            changes += to_string(table.designation) + row + partner + "=Gut ";
            for (const FilledColumn& column : table.columns) {
                changes += to_string(column.rows) + row + partner + "=" + to_string(column.amount) + " ";
            }
        }
        for (const FilledColumn& column : table.columns) {
            // Two rows hold the amount, so 100 per row needs a total of 200.
            changes += to_string(column.total) + partner + "=" + to_string(2 * column.amount) + " ";
        }
    }
    return changes;
}

void expectTablesChecked(const Declaration& listed, std::span<const FilledTable> tables, const std::string& partner) {
    for (const FilledTable& table : tables) {
        const std::string designation = to_string(table.designation) + "[99]" + partner;
        expectFindingAt(listed, designation, designation + "=", "Bei der Einzelaufstellung");
        for (const FilledColumn& column : table.columns) {
            const std::string total = to_string(column.total) + partner;
            // The amount is a whole number, so this adds one cent in row 99: rows of 100,00 and
            // 100,01 stand against a stated total of 200,00.
            const std::string offByACent =
                to_string(column.rows) + "[99]" + partner + "=" + to_string(column.amount) + ",01";
            expectFindingAt(listed, total, total + "=", "Einzelwerte erklärt");
            expectFindingAt(listed, total, offByACent, "erklärten Summenwert");
        }
    }
}

}  // namespace kalvo_77_2017::test
