// Completes the hand-written print template with the forms' field lines, which it makes from the field table.
// usage: make_print_template FRAME OUTPUT

#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "rules/frame/tables/meta_object.h"
#include "tools/print_template/form_writer.h"

namespace {

constexpr std::string_view placeholder = "<?field-lines?>";

// Copies the frame line by line and puts all forms, in the order of formOutlines, in place of a
// line that contains the placeholder. Other text on that line is dropped.
std::string complete(std::istream& frame) {
    const auto& meta = kalvo_77_2017::Meta_kalvo_77_2017::getInstance().getMetaDataValidierung();
    std::ostringstream out;
    bool filled = false;
    for (std::string line; std::getline(frame, line);) {
        if (line.find(placeholder) == std::string::npos) {
            // getline removes the line end, so it is added again, even after a last line that had
            // none.
            out << line << '\n';
            continue;
        }
        for (const auto& outline : kalvo::tools::formOutlines()) {
            kalvo::tools::writeForm(out, outline, meta);
        }
        filled = true;
    }
    // A frame that could not be opened yields no lines and ends up here as well, hence the double
    // wording.
    if (!filled) {
        throw std::runtime_error("the frame cannot be read or has no " + std::string(placeholder));
    }
    return out.str();
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 3) {
        throw std::runtime_error("expected the arguments FRAME and OUTPUT");
    }
    std::ifstream frame(argv[1]);
    const std::string text = complete(frame);
    // The output is opened once the text is complete, so a failure in the frame or the outlines
    // leaves an old file untouched. The flush brings write errors to light before the test.
    if (!(std::ofstream(argv[2]) << text << std::flush)) {
        throw std::runtime_error("cannot write the output");
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << "make_print_template: " << error.what() << '\n';
    return 1;
}
