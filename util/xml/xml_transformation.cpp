/*
 * Replaces the content of selected elements and carries the rest of the document over.
 * `transformXml` runs the parser with a `Transformer` as listener: the start of an element picks a
 * registry entry, and its end asks that entry's function for the new content and copies the text
 * before it. `takeOutput` adds the remainder once the parse has succeeded. `uncopied_` views the
 * input, so replacements must arrive in document order and the text must stay unchanged meanwhile.
 * The registry is changed too, as it collects the output positions.
 */
#include "util/xml/xml_transformation.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

#include "util/xml/xml_parse_context.h"

namespace kalvo::util::xml {
namespace {

class StaticTransformationFunction : public ITransformationFunction {
public:
    explicit StaticTransformationFunction(std::string replacement) : replacement_(std::move(replacement)) {}

    std::string transform(const std::string& /*value*/) override { return replacement_; }

private:
    std::string replacement_;
};

// Expects `tag` to begin with `<`. In `<p:a x="1"/>` the space is found at 4, so the three
// characters from 1 on are the name `p:a`.
std::string_view qualifiedName(ValueSpan tag) {
    return tag.substr(1, tag.find_first_of(" \t\r\n/>") - 1);
}

/// Copies the document to the output as the parse goes on, with the replacements in place.
class Transformer : public XmlListener {
public:
    Transformer(std::string_view text, TransformationRegistry& registry) : uncopied_(text), registry_(registry) {
        output_.reserve(text.size());
        for (const TransformationRegistry::Entry& entry : registry.getEntries()) {
            // The index in `paths_` is also the index of the entry, which `elementStarted` relies
            // on. Entries added after this are not matched.
            paths_.emplace_back(entry.path);
        }
    }

    bool elementStarted(const XmlPath& path) override {
        // While a matched element is open, those inside it are not looked up, as they vanish with
        // its content.
        if (!open_) {
            const auto found =
                std::ranges::find_if(paths_, [&path](const XmlPath& pattern) { return matchesFully(pattern, path); });
            if (found != paths_.end()) {
                open_ = {static_cast<std::size_t>(found - paths_.begin()), path.steps().size()};
            }
        }
        return false;
    }

    void attributeFound(const XmlPath&, ValueSpan, const NamespaceMap&) override {}

    void elementEnded(const XmlPath& path, ValueSpan content, ValueSpan markup, const NamespaceMap&) override {
        // Descendants end at a greater depth, so equal depth means the matched element itself.
        if (open_ && open_->depth == path.steps().size()) {
            replace(open_->entry, content, markup);
            open_.reset();
        }
    }

    bool isDone() const override { return false; }

    // Without a match this is the whole text. Meant for one call, since it moves the output away.
    std::string takeOutput() { return std::move(output_.append(uncopied_)); }

private:
    /// The element whose content will be replaced when it ends.
    struct OpenElement {
        std::size_t entry;
        std::size_t depth;
    };

    void replace(std::size_t entry, ValueSpan content, ValueSpan markup) {
        constexpr std::string_view emptyTagEnd = "/>";
        // The function receives the raw bytes of the content, with references such as `&amp;` not
        // decoded.
        const std::string value = registry_.getEntries()[entry].function->transform(std::string(content));
        // An empty tag has no room for content, so it is opened up. With the value `1`,
        // `<x><a/></x>` is copied up to `<x><a`, then gets `>`, `1` and `</a>`; the recorded span
        // starts at 6 with length 1.
        if (markup.ends_with(emptyTagEnd) && !value.empty()) {
            skip(markup.substr(markup.size() - emptyTagEnd.size()));
            output_ += '>';
            insert(entry, value);
            output_.append("</").append(qualifiedName(markup)).append(">");
        } else {
            skip(content);
            insert(entry, value);
        }
    }

    /// Copies the text up to `part`, and leaves that out.
    void skip(ValueSpan part) {
        // `part` must point into the uncopied text even when it is empty, because its position
        // comes from the difference of the two pointers.
        const auto before = static_cast<std::size_t>(part.data() - uncopied_.data());
        output_ += uncopied_.substr(0, before);
        uncopied_ = uncopied_.substr(before + part.size());
    }

    void insert(std::size_t entry, const std::string& value) {
        // Recorded before the value is appended, while the size of the output is still the start
        // of the replacement.
        registry_.addSpan(entry, {output_.size(), value.size()});
        output_ += value;
    }

    std::string_view uncopied_;
    TransformationRegistry& registry_;
    std::vector<XmlPath> paths_;
    std::optional<OpenElement> open_;
    std::string output_;
};

std::string pathList(const TransformationRegistry& registry) {
    std::string paths;
    for (const TransformationRegistry::Entry& entry : registry.getEntries()) {
        paths.append(paths.empty() ? "" : ", ").append(entry.path);
    }
    return paths;
}

}  // namespace

std::size_t TransformationRegistry::add(std::string path, std::string replacement) {
    // The function lives on the heap, so the pointer kept in the entry stays valid when the vector
    // grows.
    ownedFunctions_.push_back(std::make_unique<StaticTransformationFunction>(std::move(replacement)));
    return add(std::move(path), ownedFunctions_.back().get());
}

std::size_t TransformationRegistry::add(std::string path, ITransformationFunction* function) {
    entries_.push_back({std::move(path), function});
    return entries_.size() - 1;
}

std::vector<OutputSpan> TransformationRegistry::getSpans(std::size_t index) const {
    return index < entries_.size() ? entries_[index].spans : std::vector<OutputSpan>();
}

std::vector<OutputSpan> TransformationRegistry::getSpans(std::string_view path) const {
    // If the path is not found, the index equals the number of entries, for which the other
    // overload returns no spans.
    return getSpans(static_cast<std::size_t>(std::ranges::find(entries_, path, &Entry::path) - entries_.begin()));
}

std::string transformXml(std::string_view text, TransformationRegistry& registry) {
    Transformer transformer(text, registry);
    if (const std::optional<XmlParseError> error = XmlParseContext().run(text, transformer, {}).error) {
        // The partial output is dropped, but spans recorded before the error stay in the registry.
        throw std::runtime_error("Fehler beim Transformieren der XML-Daten (XPath: " + pathList(registry) +
                                 "): " + error->text);
    }
    return transformer.takeOutput();
}

std::string transformXml(std::string_view text, const std::string& path, const std::string& replacement) {
    // Lives only for this call, so the spans are not available to the caller.
    TransformationRegistry registry;
    registry.add(path, replacement);
    return transformXml(text, registry);
}

}  // namespace kalvo::util::xml
