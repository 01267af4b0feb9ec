/*
 * Checks how paths are read from text and written back, and how a pattern path is compared with
 * the path of a current node.
 */
#include "util/xml/xml_path.h"

#include <tuple>

#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <gtest/gtest.h>

namespace kalvo::util::xml {
namespace {

TEST(XmlPath, ReadsAndWritesSteps) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"/", ""}, {"//", "//"}, {"r/x[2]rest/@id/", "/r/x[2]/@id"}, {"/r//y", "/r///y"}, {"/a]b[", "/a]b["},
    };
    for (const auto& [text, written] : cases) {
        EXPECT_EQ(XmlPath(text).toText(), written);
    }
    EXPECT_THROW(XmlPath("/r[last()]"), boost::bad_lexical_cast);
}

TEST(XmlPath, Matches) {
    using enum PathMatch;
    // Prefix means that the current node lies below a match. "//x" on "x[1]/x[1]" is Full all the
    // same, because the inner x matches too. A step without index accepts any, and "/r//" needs at
    // least one step below r.
    const std::tuple<const char*, const char*, PathMatch> cases[] = {
        {"/r/x[2]", "r[1]/x[2]", Full}, {"/r/x[2]", "r[1]/x[1]", None},    {"/r/x", "r[1]/x[3]", Full},
        {"/r", "r[1]/x[2]", Prefix},    {"/r/x/y", "r[1]/x[1]", None},     {"//y", "r[1]/x[3]/y[1]", Full},
        {"/r//y", "r[1]/y[1]", Full},   {"//x", "r[1]/x[3]/y[1]", Prefix}, {"//x", "x[1]/x[1]", Full},
        {"/r//", "r[1]", None},         {"/r//", "r[1]/x[1]/y[1]", Full},  {"/r/@id", "r[1]/@id", Full},
        {"/r/@id", "r[1]/id[1]", None}, {"/r/x/y", "//y", Full},
    };
    for (const auto& [pattern, current, expected] : cases) {
        EXPECT_EQ(match(XmlPath(pattern), XmlPath(current)), expected) << pattern << " against " << current;
    }
}

}  // namespace
}  // namespace kalvo::util::xml
