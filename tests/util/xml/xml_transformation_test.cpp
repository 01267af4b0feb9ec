/*
 * Checks that content picked by a path is replaced while the text around it keeps its quotes,
 * spaces and byte order mark. One test compares whole documents after a fixed replacement; the
 * other registers a function and a constant and checks the recorded spans too.
 */
#include "util/xml/xml_transformation.h"

#include <gmock/gmock.h>

namespace kalvo::util::xml {
namespace {

using testing::ElementsAre;

TEST(XmlTransformation, ReplacesOnlyTheContentAtThePath) {
    const std::pair<const char*, const char*> cases[] = {
        {"<r b = '&amp;'><!--<a/>--></r>\n", "<r b = '&amp;'><!--<a/>--></r>\n"},
        {"\xEF\xBB\xBF<r><a>ä</a> <a x='1'>old</a ></r>", "\xEF\xBB\xBF<r><a>N</a> <a x='1'>N</a ></r>"},
        {"<a>x<a>y</a><b/></a>", "<a>N</a>"},
        {"<r><b/><a></a></r>", "<r><b/><a>N</a></r>"},
        {"<r><a/><p:a xmlns:p='u/v' /></r>", "<r><a>N</a><p:a xmlns:p='u/v' >N</p:a></r>"},
    };
    // A nested match disappears with the outer content, and a self-closing tag opens into a pair
    // to take its new content.
    for (const auto& [text, transformed] : cases) {
        EXPECT_EQ(transformXml(text, "//a", "N"), transformed);
    }
    EXPECT_THAT([] { transformXml("<a>", "/a", "N"); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::StartsWith("Fehler beim Transformieren der XML-Daten (XPath: /a): Fehler beim Einlesen")));
}

TEST(XmlTransformation, HandsRawContentToFunctionsAndRecordsTheSpans) {
    struct Bracket : ITransformationFunction {
        std::string transform(const std::string& value) override { return '[' + value + ']'; }
    } bracket;
    TransformationRegistry registry;
    registry.add("/r/a", &bracket);
    const std::size_t emptied = registry.add("/r/b", "");

    EXPECT_EQ(transformXml("<r><a>&lt;</a><a/><b/><b>x</b></r>", registry), "<r><a>[&lt;]</a><a>[]</a><b/><b></b></r>");
    // Offsets count in the output: six characters precede the first content, and [&lt;] is six
    // long.
    EXPECT_THAT(registry.getSpans("/r/a"), ElementsAre(OutputSpan{6, 6}, OutputSpan{19, 2}));
    // With nothing to insert, the self-closing b stays closed and its span lies just behind it, at
    // 29.
    EXPECT_THAT(registry.getSpans(emptied), ElementsAre(OutputSpan{29, 0}, OutputSpan{32, 0}));
    EXPECT_THAT(registry.getSpans("/r/c"), testing::IsEmpty());
}

}  // namespace
}  // namespace kalvo::util::xml
