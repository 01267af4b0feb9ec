/*
 * Builds the XML that end-to-end tests send and searches the XML they get back, by plain text
 * operations without a parser. A declaration usually starts as an example file and is changed
 * through `edited`, which `withFields` uses too. Results are searched with `textsOf`, which
 * `findingsOf` calls once for each kind of finding. Values go into the markup as they are, so
 * callers must escape them first.
 */
#include "tests/end_to_end/support/documents.h"

#include <stdexcept>

#include "host/services/files.h"

namespace kalvo::host {

std::string examplePath(const std::string& name) {
    return KALVO_EXAMPLES "/" + name;
}

std::string example(const std::string& name) {
    return readWholeFile(examplePath(name));
}

std::string edited(std::string text, std::string_view from, std::string_view to) {
    const auto at = text.find(from);
    if (at == std::string::npos) {
        throw std::invalid_argument("the document does not hold " + std::string(from));
    }
    // The length of `from` decides what is cut out, so `to` may be shorter, longer or empty.
    return text.replace(at, from.size(), to);
}

std::string withFields(std::string declaration, const std::string& elements) {
    const std::string end = "</Jahressteuererklaerung>";
    // The end tag is put back behind the new elements, so a second call adds its elements after
    // those of the first.
    return edited(std::move(declaration), end, elements + end);
}

std::string field(const std::string& id, const std::string& value, const std::string& row) {
    return "<Feld nr=\"" + id + "\" lfdNr=\"1\" index=\"" + row + "\" wert=\"" + value + "\"/>\n";
}

std::string partner(const std::string& number, const std::string& fields) {
    return "<Usb nr=\"" + number + "\">\n" + fields + "</Usb>\n";
}

std::vector<std::string> textsOf(const std::string& element, std::string_view document) {
    const std::string tag = "<" + element + ">";
    std::vector<std::string> texts;
    // Matches start tags without attributes. In "<a>x</a><a>y</a>" the search for a gives x, then
    // y.
    for (auto at = document.find(tag); at != std::string_view::npos; at = document.find(tag)) {
        // Dropping everything up to the end of the tag moves the search on; without it the loop
        // would find the same tag forever.
        document.remove_prefix(at + tag.size());
        texts.emplace_back(document.substr(0, document.find('<')));
    }
    return texts;
}

std::vector<std::string> findingsOf(std::string_view document) {
    std::vector<std::string> findings = textsOf("FachlicheFehlerId", document);
    for (std::string& hint : textsOf("FachlicheHinweisId", document)) {
        findings.push_back(std::move(hint));
    }
    return findings;
}

}  // namespace kalvo::host
