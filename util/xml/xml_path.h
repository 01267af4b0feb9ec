#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kalvo::util::xml {

enum class StepKind : std::uint32_t {
    Element = 0,
    Attribute = 1,
    Descendant = 2,  ///< Any number of levels.
};

struct PathStep {
    static constexpr std::int32_t anyIndex = -1;

    std::string name{};             ///< The local name; empty for a descendant step.
    std::int32_t index = anyIndex;  ///< The place among the siblings of that name, counted from 1.
    StepKind kind = StepKind::Element;

    bool operator==(const PathStep& other) const = default;
};

/// A path from the root of a document: a pattern such as "/r/x[2]//y/@id", or the place where the reader is.
class XmlPath {
public:
    XmlPath() = default;

    /// The leading "/" may be left out. Throws `boost::bad_lexical_cast` for an index that is not a number.
    explicit XmlPath(std::string_view text);

    bool isEmpty() const { return steps_.empty(); }
    const std::vector<PathStep>& steps() const { return steps_; }

    void push(std::string name, std::int32_t index, StepKind kind) { steps_.push_back({std::move(name), index, kind}); }

    /// The path must not be empty.
    void pop() { steps_.pop_back(); }

    std::string toText() const;

private:
    std::vector<PathStep> steps_;
};

/// The steps of `a`, followed by those of `b`.
XmlPath concat(XmlPath a, const XmlPath& b);

/// From worst to best.
enum class PathMatch : std::int32_t {
    None = 0,
    Prefix = 1,  ///< The pattern matches a place above the current one.
    Full = 2,
};

PathMatch match(const XmlPath& pattern, const XmlPath& current);
bool matchesFully(const XmlPath& pattern, const XmlPath& current);

}  // namespace kalvo::util::xml
