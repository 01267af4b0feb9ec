#include "util/xml/safe_parser.h"

#include <filesystem>
#include <fstream>
#include <vector>

#include <gmock/gmock.h>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>

#include "util/operating_system.h"
#include "util/text/utf8.h"

namespace kalvo::util::xml {
namespace {

using testing::ElementsAre;

struct Recorder : SafeHandler {
    void startElement(const XMLCh*, const XMLCh*, const XMLCh*, const xercesc::Attributes& attributes) override {
        offsets.push_back(parser.sourceOffset());
        for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
            attributeNames.push_back(toUtf8(attributes.getLocalName(i)));
        }
    }

    void characters(const XMLCh* text, XMLSize_t length) override { appendUtf8(content, {text, length}); }

    /// Does not throw, so that it is the base class that has to end the parse.
    void fatalError(const xercesc::SAXParseException& error) override {
        errors.push_back(std::to_string(error.getLineNumber()) + ": " + toUtf8(error.getMessage()));
    }

    SafeParser parser{*this};
    std::vector<std::size_t> offsets;
    std::vector<std::string> attributeNames;
    std::string content;
    std::vector<std::string> errors;
};

TEST(SafeParser, EndsTheParseAtAnyEntityDeclaration) {
    const std::pair<std::string, std::string> cases[] = {
        {"<!ENTITY e 'x'><!ATTLIST r a CDATA '&e;'>", "e"},
        {"<!ENTITY e SYSTEM 'file:///etc/passwd'>", "e"},
        {"<!ENTITY % e SYSTEM 'file:///etc/passwd'>%e;", "%e"},
        {"<!ENTITY % e 'x'>", "%e"},
        {"<!NOTATION n SYSTEM 'n'><!ENTITY e SYSTEM 'x' NDATA n>", "e"},
    };
    for (const auto& [declarations, name] : cases) {
        Recorder recorder;
        const std::string text = "<!DOCTYPE r [\n" + declarations + "]><r>&e;</r>";
        EXPECT_THROW(recorder.parser.parse(text, "test"), xercesc::SAXParseException) << text;
        EXPECT_THAT(recorder.errors, ElementsAre("2: Entity-Deklarationen sind nicht erlaubt: " + name));
        EXPECT_THAT(recorder.offsets, testing::IsEmpty());
    }
}

TEST(SafeParser, LoadsNoExternalDocumentTypeOrSchema) {
    // Read as either of the two, this file would be an error.
    const std::string file = (tempDirectory() / ("kalvo_external_" + std::to_string(processId()))).string();
    std::ofstream(file) << "<!broken";
    Recorder recorder;
    recorder.parser.parse("<!DOCTYPE r SYSTEM '" + file + "' [<!ELEMENT r ANY>]>" +
                              "<r xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance' xsi:schemaLocation='urn:u " +
                              file + "' xsi:noNamespaceSchemaLocation='" + file + "'>text</r>",
                          "test");
    std::filesystem::remove(file);
    EXPECT_THAT(recorder.errors, testing::IsEmpty());
    EXPECT_THAT(recorder.attributeNames, ElementsAre("schemaLocation", "noNamespaceSchemaLocation"));
    EXPECT_EQ(recorder.content, "text");
}

TEST(SafeParser, RefusesEndlessNesting) {
    std::string deepest = "<e/><e></e><e/>";
    for (std::size_t depth = 1; depth < SafeParser::maxDepth; ++depth) {
        deepest = "<a><e/>" + deepest + "</a>";
    }
    Recorder recorder;
    recorder.parser.parse(deepest, "test");
    EXPECT_THROW(recorder.parser.parse("<r>" + deepest + "</r>", "test"), xercesc::SAXParseException);
    EXPECT_THAT(recorder.errors, ElementsAre("1: Die Elemente sind zu tief verschachtelt"));
}

TEST(SafeParser, CountsTheByteOrderMarkInItsOffsets) {
    using namespace std::string_view_literals;
    const std::pair<std::string_view, std::size_t> cases[] = {
        {"<r></r>", 3},
        {"\xEF\xBB\xBF<r></r>", 6},
        {"\xEF\xBB\xBF<?xml version='1.0'?><r></r>", 27},
        {"\xFF\xFE<\0r\0>\0<\0/\0r\0>\0"sv, 8},
    };
    for (const auto& [text, offset] : cases) {
        Recorder recorder;
        recorder.parser.parse(text, "test");
        EXPECT_THAT(recorder.offsets, ElementsAre(offset)) << text;
    }
}

TEST(SafeParser, NeverDividesASurrogatePair) {
    std::string content = "x";
    while (content.size() < 2'200'000) {
        content += "😀";
    }
    Recorder recorder;
    recorder.parser.parse("<r>" + content + "</r>", "test");
    EXPECT_TRUE(recorder.content == content);
}

}  // namespace
}  // namespace kalvo::util::xml
