#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kalvo::util::xml {

/// Raw bytes inside the caller's document, which must stay alive and unchanged while they are read.
using ValueSpan = std::string_view;

/// The namespaces that one start tag declares: the URI of each prefix.
using NamespaceMap = std::map<std::string, std::string>;

/// What was found for one query node, within one occurrence of its parent.
struct XmlValueRecord {
    /// One record for each child of a query node.
    using Row = std::vector<XmlValueRecord>;

    /// The name of the query node; null when its path never occurred.
    std::shared_ptr<const std::string> key{};

    /// For each occurrence: the element's content or the attribute's value; the declarations of its start tag; the
    /// element with its tags, or an empty span for an attribute.
    std::vector<ValueSpan> values{};
    std::vector<NamespaceMap> namespaces{};
    std::vector<ValueSpan> outerSpans{};

    /// For a node with children: the keys of those that occurred, each once, and a row for each occurrence.
    std::vector<std::shared_ptr<const std::string>> childKeys{};
    std::vector<Row> rows{};
};

}  // namespace kalvo::util::xml
