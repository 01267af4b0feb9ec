/*
 * Parses path patterns into steps and compares them with the place of the reader. A text is split
 * at "/", and the empty token between two slashes becomes a step for any number of levels. `match`
 * walks both step lists from the front and tells whether the pattern fits the whole current path,
 * only a place above it, or neither.
 */
#include "util/xml/xml_path.h"

#include <algorithm>
#include <span>

#include "util/text/conversions.h"
#include "util/text/utf8.h"

namespace kalvo::util::xml {
namespace {

using Steps = std::span<const PathStep>;

PathStep parseStep(std::string_view token) {
    if (token.empty()) {
        return {.kind = StepKind::Descendant};
    }
    if (token.starts_with('@')) {
        return {.name = std::string(token.substr(1)), .kind = StepKind::Attribute};
    }
    // For "x[2]" the brackets are at 1 and 3, which gives the name "x" and the index 2. Without
    // "[" the second search starts at `noPosition` and fails too, so a bare name keeps `anyIndex`.
    const std::size_t open = token.find('[');
    const std::size_t close = token.find(']', open);
    if (close == noPosition) {
        return {.name = std::string(token)};
    }
    return {.name = std::string(token.substr(0, open)),
            .index = fromString<std::int32_t>(token.substr(open + 1, close - open - 1))};
}

bool stepsAgree(const PathStep& a, const PathStep& b) {
    // `anyIndex` on either side fits every index: "x" agrees with x[2], but x[1] does not.
    const bool indexesAgree = a.index == b.index || a.index == PathStep::anyIndex || b.index == PathStep::anyIndex;
    return indexesAgree && a.kind == b.kind && a.name == b.name;
}

// The recursion is as deep as the pattern is long, however deeply a document nests.
PathMatch matchSteps(Steps pattern, Steps current) {
    if (pattern.empty()) {
        // A used-up pattern with levels left over names an ancestor: "/r/x" is a prefix match for
        // /r[1]/x[1]/y[1].
        return current.empty() ? PathMatch::Full : PathMatch::Prefix;
    }
    if (current.empty()) {
        return PathMatch::None;
    }
    if (pattern.front().kind == StepKind::Descendant) {
        PathMatch best = PathMatch::None;
        // Tries every number of skipped levels, from none to all, and keeps the best. For "//y"
        // against x[1]/y[1], skipping none fails and skipping one matches fully. `std::max` relies
        // on the order of the `PathMatch` values.
        for (std::size_t levels = 0; levels <= current.size(); ++levels) {
            best = std::max(best, matchSteps(pattern.subspan(1), current.subspan(levels)));
        }
        return best;
    }
    if (current.front().kind == StepKind::Descendant) {
        // The current path may itself be a pattern. Its descendant step can take one pattern step
        // and stay open, take one and end, or stand for no level. The second case is needed at the
        // end: "/x" against "//" would otherwise be only a prefix match.
        return std::max({matchSteps(pattern.subspan(1), current), matchSteps(pattern.subspan(1), current.subspan(1)),
                         matchSteps(pattern, current.subspan(1))});
    }
    return stepsAgree(pattern.front(), current.front()) ? matchSteps(pattern.subspan(1), current.subspan(1))
                                                        : PathMatch::None;
}

}  // namespace

XmlPath::XmlPath(std::string_view text) {
    // "/" alone yields no steps, and a slash at the end adds none.
    for (std::size_t start = text.starts_with('/') ? 1 : 0; start < text.size();) {
        const std::size_t end = std::min(text.find('/', start), text.size());
        steps_.push_back(parseStep(text.substr(start, end - start)));
        start = end + 1;
    }
}

std::string XmlPath::toText() const {
    std::string text;
    for (const PathStep& step : steps_) {
        if (step.kind == StepKind::Descendant) {
            text += "//";
        } else if (step.kind == StepKind::Attribute) {
            text += "/@" + step.name;
        } else if (step.index == PathStep::anyIndex) {
            // A bare name reads back as `anyIndex`, so no brackets are written.
            text += '/' + step.name;
        } else {
            text += '/' + step.name + '[' + toString(step.index) + ']';
        }
    }
    return text;
}

// `a` is the function's own copy, so the caller's path stays as it was unless it is moved in.
XmlPath concat(XmlPath a, const XmlPath& b) {
    for (const PathStep& step : b.steps()) {
        a.push(step.name, step.index, step.kind);
    }
    return a;
}

PathMatch match(const XmlPath& pattern, const XmlPath& current) {
    return matchSteps(pattern.steps(), current.steps());
}

bool matchesFully(const XmlPath& pattern, const XmlPath& current) {
    return match(pattern, current) == PathMatch::Full;
}

}  // namespace kalvo::util::xml
