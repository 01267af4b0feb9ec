#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kalvo::util::xml {

class ITransformationFunction {
public:
    virtual ~ITransformationFunction() = default;

    /// What takes the place of an element's raw content. It is inserted as it is, without escaping.
    virtual std::string transform(const std::string& value) = 0;
};

/// Where a replacement lies in the output, in bytes.
struct OutputSpan {
    std::size_t start = 0;
    std::size_t length = 0;

    bool operator==(const OutputSpan& other) const = default;
};

/// Tells `transformXml` what to replace, and learns from it where the replacements went.
class TransformationRegistry {
public:
    struct Entry {
        std::string path;
        ITransformationFunction* function;
        std::vector<OutputSpan> spans{};
    };

    /// Both return the index of the new entry. A `function` stays the caller's, and must outlive its use.
    std::size_t add(std::string path, std::string replacement);
    std::size_t add(std::string path, ITransformationFunction* function);

    const std::vector<Entry>& getEntries() const { return entries_; }

    /// Throws `std::out_of_range` when there is no such entry.
    void addSpan(std::size_t index, OutputSpan span) { entries_.at(index).spans.push_back(span); }

    /// The spans of an entry, or of the first one with that path text; none when there is no such entry.
    std::vector<OutputSpan> getSpans(std::size_t index) const;
    std::vector<OutputSpan> getSpans(std::string_view path) const;

private:
    std::vector<Entry> entries_;
    std::vector<std::unique_ptr<ITransformationFunction>> ownedFunctions_;
};

/// Copies the text byte for byte, except for the content of the elements at the registry's paths. Such an element is
/// replaced as a whole, children included, by the first entry that matches it; an empty-element tag gets an end tag
/// if it needs one. Throws `std::runtime_error` when the document cannot be read.
std::string transformXml(std::string_view text, TransformationRegistry& registry);

/// The same for one path and a fixed replacement.
std::string transformXml(std::string_view text, const std::string& path, const std::string& replacement);

}  // namespace kalvo::util::xml
