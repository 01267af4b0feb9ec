#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "tests/end_to_end/support/loaded_plugin.h"
#include "tests/host/support/scratch_folder.h"

namespace kalvo::host {

/// A page's lines from top to bottom, each with single blanks between its words.
using Page = std::vector<std::string>;

/// Prints through the loaded library, and reads the PDF back with pdftotext.
class Printout : public testing::Test, protected LoadedPlugin {
protected:
    /// Checks the declaration and prints it into `pdf`, whatever was found.
    HostResultCode print(const std::string& declaration, RequestOptions options = {});

    std::vector<Page> pages() const;
    /// All lines, each followed by a line break.
    std::string text() const;

    /// Fails for words that overlap one another or leave the page's margins.
    void expectCleanGeometry() const;

    const ScratchFolder folder;
    const std::string pdf = folder / "out.pdf";

private:
    std::string extract(const std::string& option) const;
};

}  // namespace kalvo::host
