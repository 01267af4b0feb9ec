#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace kalvo::util::xml {

/// A node of the tree that tells `parseXml` what to find. Its name is a path (see `XmlPath`) relative to its parent,
/// and its children are the columns of its result. Adding copies a node, so a tree is built from the bottom up.
class XmlQueryNode {
public:
    static constexpr std::int32_t noLimit = -1;

    /// The root.
    XmlQueryNode() = default;

    /// A node that keeps the first `limit` occurrences of its path.
    XmlQueryNode(std::string name, std::int32_t limit) : name_(std::move(name)), limit_(limit) {}

    /// A root with one child.
    static XmlQueryNode rootAround(XmlQueryNode child) {
        XmlQueryNode root;
        root.addChild(std::move(child));
        return root;
    }
    static XmlQueryNode rootAround(std::string name) { return rootAround(XmlQueryNode(std::move(name), noLimit)); }

    /// Appends a child and returns its column number.
    std::int32_t addChild(XmlQueryNode child) {
        children_.push_back(std::move(child));
        return static_cast<std::int32_t>(children_.size()) - 1;
    }
    std::int32_t addNode(XmlQueryNode child) { return addChild(std::move(child)); }

    const std::vector<XmlQueryNode>& getChildren() const { return children_; }
    const std::string& getName() const { return name_; }
    std::int32_t getLimit() const { return limit_; }

private:
    std::vector<XmlQueryNode> children_;
    std::string name_ = "/";
    std::int32_t limit_ = noLimit;
};

}  // namespace kalvo::util::xml
