/*
 * Reads templates from text, resolves them against an iteration position and orders them. A
 * template holds a path, levels that are numbers, ranges or markers, and optionally a semantic
 * part after "#" and an attribute after "->". Resolving replaces the markers with values of the
 * position and yields one internal identifier, or throws where no single value can be found.
 */
#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <gmock/gmock.h>

#include "runtime/core/ident/template_text.h"
#include "runtime/core/ident/vector_builder.h"

namespace durvanrules_39_0 {
namespace {

using testing::ElementsAre;
using Id = RtInternalIdentifier;

TEST(TemplateText, ReadsLevelsAndAttribut) {
    // Blanks at the start and before the arrow do not count. A single number becomes a range with
    // equal ends, and "e" is read as -1.
    const RtIdentifierTemplate parsed = parseTemplate("  X@-2@e@-6@7@1-99 ->Ton");
    EXPECT_EQ(parsed.getPath(), "X");
    EXPECT_THAT(parsed.getLevels(), ElementsAre(TemplateLevel{-2, -2}, TemplateLevel{-1, -1}, TemplateLevel{-6, -6},
                                                TemplateLevel{7, 7}, TemplateLevel{1, 99}));
    EXPECT_EQ(parsed.getAttribut(), "Ton");
    EXPECT_TRUE(parsed.isRepeatable());
    EXPECT_FALSE(parsed.isNamed() || parsed.isEmpty());
    EXPECT_FALSE(parseTemplate("X@-2@1@1").isRepeatable());
}

TEST(TemplateText, RejectsWhatIsNoTemplate) {
    // A missing level, also in the part after "#", is reported as std::invalid_argument, but a
    // malformed number as boost::bad_lexical_cast. The two share no base more specific than
    // std::exception, so a caller must expect both. 2147483648 is one more than a 32-bit Index
    // holds.
    EXPECT_THROW(parseTemplate("X"), std::invalid_argument);
    EXPECT_THROW(parseTemplate("X@1#Y"), std::invalid_argument);
    for (const char* text : {"X@-3", "X@1@", "X@1..99", "X@2147483648"}) {
        EXPECT_THROW(parseTemplate(text), boost::bad_lexical_cast) << text;
    }
}

TEST(Templates, ResolveToOneIdentifierAtAPosition) {
    const IterationState position({7, 3}, "here");
    // The first level gives the number, the others the indexes. "e" copies the position's value at
    // the same level: 7 as number, 3 as first index. With -2 in front the number is noLevel, and a
    // range such as 2-99 yields its lower end. The text "here" enters through -6, whereas -4 takes
    // what follows "#", where "K@e@e" is itself resolved to K with index 3 and number 7.
    const std::pair<const char*, Id> cases[] = {
        {"F@-2@e@1", {"F", {3, 1}, noLevel}},
        {"F@e@1", {"F", {1}, 7}},
        {"F@2-99@1", {"F", {1}, 2}},
        {"F@-2@-6", {"F", {semanticIndex}, noLevel, "", SemanticIndexSpec("here")}},
        {"F@-2@-4#\"k\"", {"F", {semanticIndex}, noLevel, "", SemanticIndexSpec("k")}},
        {"F@-2@-4#", {"F", {semanticIndex}, noLevel, "", SemanticIndexSpec("")}},
        {"F@-2@-4#K@e@e", {"F", {semanticIndex}, noLevel, "", SemanticIndexSpec(Id("K", {3}, 7))}},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(resolveTemplate(parseTemplate(text), position), expected) << text;
    }
    // A range is accepted for the number but not for an index.
    EXPECT_THROW(resolveTemplate(parseTemplate("F@-2@1-99"), position), std::invalid_argument);
    // The third level has no counterpart in a position of two levels.
    EXPECT_THROW(resolveTemplate(parseTemplate("F@-2@1@e"), position), std::out_of_range);
}

TEST(Templates, OrderByPathLevelsSemanticPartAttributAndMode) {
    // Neighbours show which part outranks which: "->x" precedes "#K@1" because the semantic part
    // decides before the attribute, and the quoted "k" precedes "1-2" because levels decide before
    // both.
    const std::vector<RtIdentifierTemplate> ascending = VectorBuilder<RtIdentifierTemplate>(9)
                                                            .append({})
                                                            .append(parseTemplate("A@9"))
                                                            .append(templateOf({"B", {1}, 1}))
                                                            .append(parseTemplate("B@1@1"))
                                                            .append(parseTemplate("B@1@1->x"))
                                                            .append(parseTemplate("B@1@1#K@1"))
                                                            .append(parseTemplate("B@1@1#K@2"))
                                                            .append(parseTemplate("B@1@1#\"k\""))
                                                            .append(parseTemplate("B@1@1-2"))
                                                            .build();
    // The count shows that append({}) adds one default-made template rather than nothing.
    ASSERT_EQ(ascending.size(), 9U);
    for (std::size_t i = 1; i < ascending.size(); ++i) {
        EXPECT_LT(ascending[i - 1], ascending[i]) << i;
    }
}

}  // namespace
}  // namespace durvanrules_39_0
