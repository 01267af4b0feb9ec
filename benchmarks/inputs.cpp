/*
 * Generates the benchmarks' XML in two ways. `writeDeclaration` splits the example declaration
 * before its closing tag and streams one block of land fields per partner into a file, while
 * `defaultAttributesDocument` builds its text in memory. The file name is formed from the
 * arguments, so equal arguments write to the same path.
 */
#include "benchmarks/inputs.h"

#include <fstream>

#include "tests/end_to_end/support/documents.h"

namespace kalvo::benchmarks {
namespace {

using host::field;

// Each total is the sum of the listed values: partner 1 with rows 1 to 2 gets 1008,00 and 1009,00,
// and totals of 2017,00.
std::string landOf(int partner, int firstRow, int lastRow) {
    std::string fields = field("6500001", "Beteiligter " + std::to_string(partner)) + field("6500003", "9181");
    int total = 0;
    for (int row = firstRow; row <= lastRow; ++row) {
        const int value = 1000 + 7 * partner + row;
        total += value;
        fields += field("6507011", "Flurstück " + std::to_string(row), std::to_string(row));
        for (const char* costAndBookValues : {"6507012", "6507014", "6507022"}) {
            fields += field(costAndBookValues, std::to_string(value) + ",00", std::to_string(row));
        }
    }
    for (const char* totals : {"6507013", "6507015", "6507023"}) {
        fields += field(totals, std::to_string(total) + ",00");
    }
    return fields;
}

}  // namespace

std::string writeDeclaration(int partners, int firstRow, int lastRow) {
    std::string path = KALVO_WORK_FOLDER "/" + std::to_string(partners) + "_partners_rows_" + std::to_string(firstRow) +
                       "_to_" + std::to_string(lastRow) + ".xml";
    const std::string small = host::example("small.xml");
    const std::size_t endOfFields = small.find("</Jahressteuererklaerung>");

    // Partner by partner, because a child process starts with the peak memory of its parent.
    std::ofstream file(path, std::ios::binary);
    // Throws at once if the file could not be opened, and later when a write fails.
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file << small.substr(0, endOfFields);
    for (int partner = 1; partner <= partners; ++partner) {
        file << host::partner(std::to_string(partner), landOf(partner, firstRow, lastRow));
    }
    // Flushing here lets a late write error throw; the stream's destructor would swallow it.
    file << small.substr(endOfFields) << std::flush;
    return path;
}

std::string defaultAttributesDocument(int elements) {
    std::string declarations;
    for (int attribute = 1; attribute <= 99; ++attribute) {
        declarations += " a" + std::to_string(attribute) + " CDATA 'v'";
    }
    // The elements carry no attributes in the text; the parser adds the 99 defaults to each.
    std::string text = "<!DOCTYPE r [<!ATTLIST x" + declarations + ">]>\n<r>\n";
    for (int element = 1; element <= elements; ++element) {
        text += "<x>" + std::to_string(element) + "</x>\n";
    }
    return text + "</r>\n";
}

}  // namespace kalvo::benchmarks
