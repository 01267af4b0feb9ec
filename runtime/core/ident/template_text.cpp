/*
 * Reads a template's text from the back: what follows `#` is cut off first, then what follows
 * `->`, and the rest is split at each `@`. A builder collects the parts. parseTemplate and
 * parseSemanticPart call each other, so a semantic key can itself be a template.
 */
#include "runtime/core/ident/template_text.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/core/text/strings.h"

namespace durvanrules_39_0 {
namespace {

TemplateLevel parseLevel(std::string_view text) {
    if (text == "e") {
        return {currentIndex, currentIndex};
    }
    // The markers must be caught before the split, which would take their minus sign for the dash
    // of a range.
    if (text == "-2" || text == "-4" || text == "-6") {
        return {parseIndex(text), parseIndex(text)};
    }
    // A single number is both front and back: `7` gives {7, 7}, while `1-99` gives {1, 99}.
    const std::vector<std::string> bounds = split(text, '-');
    return {parseIndex(bounds.front()), parseIndex(bounds.back())};
}

SemanticIndexTemplate parseSemanticPart(std::string_view text) {
    if (text.empty() || text.starts_with('"')) {
        return SemanticIndexTemplate(std::string(withoutFirstAndLast(text)));
    }
    return SemanticIndexTemplate(parseTemplate(text));
}

}  // namespace

RtIdentifierTemplate parseTemplate(std::string_view text) {
    RtIdentifierTemplateBuilder builder;
    // The semantic part goes first, so that a `->` or `@` inside it is not read as part of the
    // outer template.
    if (const std::size_t mark = text.find('#'); mark != std::string_view::npos) {
        builder.setSemantic(parseSemanticPart(text.substr(mark + 1)));
        text = text.substr(0, mark);
    }
    if (const std::size_t arrow = text.find("->"); arrow != std::string_view::npos) {
        builder.setAttribut(text.substr(arrow + 2));
        text = text.substr(0, arrow);
    }

    const std::vector<std::string> pieces = split(trim(text, " "), '@');
    if (pieces.size() < 2) {
        throw std::invalid_argument("Der Feldverweis <" + std::string(text) + "> hat keine Indexangabe.");
    }
    const TemplateLevel first = parseLevel(pieces[1]);
    builder.setPath(pieces[0]).setFirstIndexRange(first.from, first.to);
    for (const std::string& piece : std::span(pieces).subspan(2)) {
        const TemplateLevel level = parseLevel(piece);
        builder.addIndexRange(level.from, level.to);
    }
    return builder.build();
}

}  // namespace durvanrules_39_0
