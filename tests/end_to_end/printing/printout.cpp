/*
 * Runs a declaration through check and print, and turns the PDF into something tests can compare.
 * pages and text use the plain layout output of pdftotext, expectCleanGeometry its word boxes, and
 * both get it from extract. Each of these calls converts the PDF anew, so they describe the latest
 * print.
 */
#include "tests/end_to_end/printing/printout.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "host/engine/print_engine.h"
#include "host/services/files.h"
#include "host/services/tax_number_data.h"

namespace kalvo::host {
namespace {

// In points, from the page's top left corner.
struct Word {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    bool overlaps(const Word& other) const {
        // The comparisons are strict, so words that merely touch at an edge do not overlap.
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    bool isWithinMargins() const { return left > 56 && right < 554 && top > 35 && bottom < 822; }
};

std::string withSingleBlanks(const std::string& line) {
    // The layout output pads columns with runs of blanks. Reading word by word drops them, and a
    // line of blanks alone becomes empty.
    std::istringstream words(line);
    std::string result;
    for (std::string word; words >> word;) {
        result += (result.empty() ? "" : " ") + word;
    }
    return result;
}

}  // namespace

HostResultCode Printout::print(const std::string& declaration, RequestOptions options) {
    // Replaces whatever name the caller gave; options is a copy, so the caller's own stays
    // unchanged.
    options.pdfFileName = pdf;
    Request request(declaration, options);
    // The log is only taken if this fails; otherwise it stays for the test to read.
    EXPECT_TRUE(isProcessingOk(check(request).code)) << takeLog();
    PrintEngine engine(*plugin2::iface::getHostFactories().logger());
    return plugin().dataProcessing(options.dataKind)->print(request, TaxNumberData(), engine);
}

std::vector<Page> Printout::pages() const {
    std::vector<Page> pages;
    std::istringstream all(extract("-layout"));
    // pdftotext ends each page with a form feed, so the last one yields no extra page.
    for (std::string page; std::getline(all, page, '\f');) {
        pages.emplace_back();
        std::istringstream lines(page);
        for (std::string line; std::getline(lines, line);) {
            if (line = withSingleBlanks(line); !line.empty()) {
                pages.back().push_back(line);
            }
        }
    }
    return pages;
}

std::string Printout::text() const {
    std::string text;
    for (const Page& page : pages()) {
        for (const std::string& line : page) {
            text += line + '\n';
        }
    }
    return text;
}

void Printout::expectCleanGeometry() const {
    std::istringstream lines(extract("-bbox"));
    std::vector<Word> words;
    for (std::string line; std::getline(lines, line);) {
        Word word;
        if (line.find("<page ") != std::string::npos) {
            // Boxes are relative to their page, so words of different pages must not be compared.
            words.clear();
        } else if (std::sscanf(line.c_str(), R"( <word xMin="%lf" yMin="%lf" xMax="%lf" yMax="%lf")", &word.left,
                               &word.top, &word.right, &word.bottom) == 4) {
            // ASSERT leaves this method at the first bad word, but the calling test goes on.
            ASSERT_TRUE(word.isWithinMargins()) << line;
            ASSERT_TRUE(std::ranges::none_of(words, [&](const Word& other) { return word.overlaps(other); })) << line;
            words.push_back(word);
        }
    }
    // If the output had another format, no word would match and the loop would prove nothing.
    EXPECT_FALSE(words.empty());
}

std::string Printout::extract(const std::string& option) const {
    const ScratchFolder output;
    // The paths stand in single quotes for the shell and must not contain one themselves.
    const std::string command = "pdftotext -enc UTF-8 " + option + " '" + pdf + "' '" + output / "text" + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    // Read before the scratch folder goes away at the end of this method.
    return readWholeFile(output / "text");
}

}  // namespace kalvo::host
