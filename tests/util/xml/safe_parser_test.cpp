/*
 * Feeds documents to the guarded SAX parser and records what its handler receives, to show which
 * input is refused and that accepted input arrives complete. Refusals come in two parts: the
 * handler is told a message with its line, then parse throws. The size limits are read from
 * ParserGuard and tried from both sides, just within and just beyond. Some tests parse several
 * documents with one parser, which shows that its counts start anew with each parse.
 */
#include "util/xml/safe_parser.h"

#include <filesystem>
#include <fstream>
#include <vector>

#include <gmock/gmock.h>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>

#include "util/operating_system.h"
#include "util/text/edit.h"
#include "util/text/utf8.h"
#include "util/xml/parser_guard.h"

namespace kalvo::util::xml {
namespace {

using testing::ElementsAre;

// Handler and parser in one object: the parser reports back to the recorder that owns it. Nothing
// is cleared between parses, so an empty error list speaks for all the parses before it.
struct Recorder : SafeHandler {
    void startElement(const XMLCh*, const XMLCh*, const XMLCh*, const xercesc::Attributes& attributes) override {
        // Has to be read during the callback, while the parser stands directly behind the start
        // tag.
        offsets.push_back(parser.sourceOffset());
        for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
            attributeNames.push_back(toUtf8(attributes.getLocalName(i)));
        }
    }

    // SAX may deliver one text in several pieces, so they are appended.
    void characters(const XMLCh* text, XMLSize_t length) override { appendUtf8(content, {text, length}); }

    /// Does not throw, so that it is the parser that has to end the parse.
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
    // Covers internal, external, parameter and unparsed entities. The first is also used in an
    // attribute default, where it would be expanded while the document type is still being read.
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
        // No element has been started, so "&e;" in the content is never reached.
        EXPECT_THAT(recorder.offsets, testing::IsEmpty());
    }
}

TEST(SafeParser, LoadsNoExternalDocumentTypeOrSchema) {
    // Read as either of the two, this file would be an error.
    const std::string file = (tempDirectory() / ("kalvo_external_" + std::to_string(processId()))).string();
    // The temporary stream closes at the end of this statement, so the content is on disk before
    // the parse.
    std::ofstream(file) << "<!broken";
    Recorder recorder;
    // Names the file in three ways: as external document type, as schema for a namespace and as
    // schema without one.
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
    // The siblings before and behind each nested element show that a closed element gives its
    // level back.
    std::string deepest = "<e/><e></e><e/>";
    // The innermost elements start at depth 1 and each round adds one level, so they end at
    // exactly maxDepth. The "<r>" further down makes it one too many.
    for (std::size_t depth = 1; depth < ParserGuard::maxDepth; ++depth) {
        deepest = "<a><e/>" + deepest + "</a>";
    }
    Recorder recorder;
    recorder.parser.parse(deepest, "test");
    EXPECT_THROW(recorder.parser.parse("<r>" + deepest + "</r>", "test"), xercesc::SAXParseException);
    EXPECT_THAT(recorder.errors, ElementsAre("1: Die Elemente sind zu tief verschachtelt"));
}

/// The pattern `count` times, with a running number for each "$".
std::string numbered(std::string_view pattern, std::size_t count) {
    std::string text;
    for (std::size_t number = 0; number < count; ++number) {
        text += replaceAll(pattern, "$", std::to_string(number));
    }
    return text;
}

std::string declaring(const std::string& attributes) {
    return "<!DOCTYPE r [<!ATTLIST r" + attributes + ">]><r/>";
}

TEST(SafeParser, RefusesWhatWouldTakeQuadraticTime) {
    const char* const attributes = "1: Die offenen Elemente haben zu viele Attribute";
    const char* const declarations = "1: Die Attribut-Deklarationen sind zu umfangreich";
    const char* const names = "1: Das Dokument enthaelt zu viele Namen";
    // Namespace declarations count as attributes, and those of all open elements are added up: the
    // outer tag uses up the limit and the single attribute of "<e>" exceeds it. Names are counted
    // across elements, namespaces, attributes and content models; 20'000 attributes in one tag are
    // therefore reported as too many names.
    const std::pair<std::string, const char*> cases[] = {
        {"<r" + numbered(" xmlns:p$='u'", ParserGuard::maxOpenAttributes) + "><e a=''/></r>", attributes},
        {declaring(numbered(" a$ CDATA #IMPLIED", ParserGuard::maxDeclaredAttributes + 1)), declarations},
        {declaring(" a CDATA '" + std::string(ParserGuard::maxDeclaredLength, 'x') + "'"), declarations},
        {"<r>" + numbered("<e$/>", 20'000) + "</r>", names},
        {"<r>" + numbered("<e xmlns='u$'/>", 20'000) + "</r>", names},
        {"<r" + numbered(" a$=''", 20'000) + "/>", names},
        {"<!DOCTYPE r [<!ELEMENT r (e" + numbered(",e$", 20'000) + ")>]><r/>", names},
    };
    for (const auto& [text, error] : cases) {
        Recorder recorder;
        EXPECT_THROW(recorder.parser.parse(text, "test"), xercesc::SAXParseException) << text.substr(0, 50);
        EXPECT_THAT(recorder.errors, ElementsAre(error)) << text.substr(0, 50);
    }
}

TEST(SafeParser, AcceptsAnyLengthWithinItsLimits) {
    // The numbers are filled in here, so the element below is repeated 20 times without change.
    // Its attributes count only while it is open and its names only once, hence the sum stays
    // within the limits.
    const std::string element = "<e" + numbered(" a$=''", ParserGuard::maxOpenAttributes) + "></e>";
    Recorder recorder;
    // The last document varies only values, texts, comments and processing instructions, which do
    // not count as names however many there are.
    for (const std::string& text :
         {"<r>" + numbered(element, 20) + "</r>",
          declaring(numbered(" a$ CDATA 'x'", ParserGuard::maxDeclaredAttributes)),
          declaring(" a CDATA '" + std::string(ParserGuard::maxDeclaredLength - 1, 'x') + "'"),
          "<r>" + numbered("<p:e xmlns:p='u' p:a='$'>$&amp;<![CDATA[$]]><!--$--><?p$ $?></p:e>", 20'000) + "</r>"}) {
        recorder.parser.parse(text, "test");
        EXPECT_THAT(recorder.errors, testing::IsEmpty()) << text.substr(0, 50);
    }
}

TEST(SafeParser, ThrowsErrorsThatOutliveIt) {
    try {
        SafeHandler handler;
        // Handler and parser are both destroyed before the catch block runs, so the exception must
        // not refer to anything they own.
        SafeParser(handler).parse("\n<r>", "test");
        FAIL();
    } catch (const xercesc::SAXParseException& error) {
        EXPECT_EQ(xercesc::SAXParseException(error).getLineNumber(), 2U);
    }
}

TEST(SafeParser, CountsTheByteOrderMarkInItsOffsets) {
    using namespace std::string_view_literals;
    // Offsets are bytes of the input, not characters: "<r>" ends at 3 in UTF-8, at 2 + 6 = 8 in
    // UTF-16 and at 4 + 12 = 16 in UTF-32, each with its mark. The little-endian UTF-32 mark
    // starts with the UTF-16 one, so the two must be told apart. The literals with zero bytes need
    // the sv suffix, or they would end at the first zero.
    const std::pair<std::string_view, std::size_t> cases[] = {
        {"<r></r>", 3},
        {"\xEF\xBB\xBF<r></r>", 6},
        {"\xEF\xBB\xBF<?xml version='1.0'?><r></r>", 27},
        {"\xFF\xFE<\0r\0>\0<\0/\0r\0>\0"sv, 8},
        {"\0\0\xFE\xFF\0\0\0<\0\0\0r\0\0\0>\0\0\0<\0\0\0/\0\0\0r\0\0\0>"sv, 16},
        {"\xFF\xFE\0\0<\0\0\0r\0\0\0>\0\0\0<\0\0\0/\0\0\0r\0\0\0>\0\0\0"sv, 16},
    };
    for (const auto& [text, offset] : cases) {
        Recorder recorder;
        recorder.parser.parse(text, "test");
        EXPECT_THAT(recorder.offsets, ElementsAre(offset)) << text;
    }
}

TEST(SafeParser, NeverDividesASurrogatePair) {
    // The single "x" shifts the surrogate pairs to odd positions, so that a buffer of even length
    // would end in the middle of one. Half a pair could not be converted to UTF-8 by itself.
    std::string content = "x";
    while (content.size() < 2'200'000) {
        content += "😀";
    }
    Recorder recorder;
    recorder.parser.parse("<r>" + content + "</r>", "test");
    // Compared inside EXPECT_TRUE so that a failure does not print megabytes of text.
    EXPECT_TRUE(recorder.content == content);
}

}  // namespace
}  // namespace kalvo::util::xml
