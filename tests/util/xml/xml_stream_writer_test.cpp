/*
 * Pins the exact markup that the writer appends to a caller's string: indentation, escaping,
 * namespaces and the refusal of calls that do not fit. All tests but the last compare the whole
 * string, so even a changed line break shows up. The last one reads the output back through
 * readXmlValue instead, and so ties the writer's escaping to the reader.
 */
#include "util/xml/xml_stream_writer.h"

#include <gmock/gmock.h>

#include "util/xml/xml_reader.h"

namespace kalvo::util::xml {
namespace {

// The matcher runs the callable it is given and wants this exception type with exactly this text,
// so the refused call must sit in a lambda.
auto refuses(const char* message) {
    return testing::ThrowsMessage<XmlStreamWriterException>(testing::StrEq(message));
}

TEST(XmlStreamWriter, IndentsElementsButNotText) {
    std::string text = "kept";
    XmlStreamWriter writer(&text, "UTF-8", true);
    writer.setDefaultNamespace("U");
    writer.writeStartDocument();
    writer.writeStartElementNS("U", "R");
    // The double quote is escaped here but not in the text of A below; the apostrophe stays as it
    // is in both.
    writer.writeAttribute("a", "<&>\"'");
    writer.writeTextElement("A", "<&>\"'");
    writer.writeOptionalTextElement("Missing", "");
    writer.writeStartElement("B");
    writer.writeTextElementNS("U", "C", "");
    // After an empty text the start tag of C is still open, so the attribute lands in C and not in
    // B.
    writer.writeAttribute("b", "");
    writer.writeCharacters("tail");
    writer.writeEndElement();
    writer.writeStartElement("D");
    writer.writeEndDocument();
    EXPECT_EQ(text,
              "kept<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
              "<R xmlns=\"U\" a=\"&lt;&amp;&gt;&quot;'\">\r\n"
              "\t<A>&lt;&amp;&gt;\"'</A>\r\n"
              "\t<B>\r\n"
              "\t\t<C b=\"\"/>tail\r\n"
              "\t</B>\r\n"
              "\t<D></D>\r\n"
              "</R>");
}

TEST(XmlStreamWriter, WritesPrefixesAndDeclaresTheDefaultNamespaceOnlyWhenDue) {
    std::string text;
    XmlStreamWriter writer(&text, "UTF-8", false);
    writer.setDefaultNamespace("U");
    // While the mark is set, r carries no declaration of U. Clearing it further down makes e, the
    // next element in U, declare it.
    writer.setDefaultNamespaceWritten(true);
    writer.setPrefix("p", "P");
    writer.writeStartElementNS("P", "r");
    writer.writeNamespace("p", "P");
    writer.writeAttributeNS("P", "a", "1");
    writer.writeAttribute("q", "Q", "b", "2");
    writer.writeOptionalTextElementNS("P", "t", "x");
    writer.setDefaultNamespaceWritten(false);
    writer.writeEmptyElement("", "U", "e");
    writer.writeStartElement("q", "s", "Q");
    writer.writeEndDocument();
    EXPECT_EQ(text, R"(<p:r xmlns:p="P" p:a="1" q:b="2"><p:t>x</p:t><e xmlns="U"/><q:s></q:s></p:r>)");
}

TEST(XmlStreamWriter, KeepsEndMarksOutOfOtherMarkup) {
    std::string text;
    XmlStreamWriter writer(&text, "UTF-8", true);
    writer.writeDTD("r");
    writer.writeStartElement("r");
    writer.writeComment("a-->b");
    // The end mark is split over two sections: the first holds a]] and the second >b.
    writer.writeCDATA("a]]>b");
    writer.writeRaw("<&");
    writer.writeProcessingInstruction("t", "a?>b");
    EXPECT_EQ(text, "<!DOCTYPE r>\r\n<r><!--a--&gt;b--><![CDATA[a]]]]><![CDATA[>b]]><&\r\n\t<?t a?&gt;b?>");
}

TEST(XmlStreamWriter, RefusesCallsOutOfOrderAndUnboundNamespaces) {
    std::string text;
    XmlStreamWriter writer(&text, "UTF-8", false);
    // X is unbound as well, but the missing element is reported.
    EXPECT_THAT([&] { writer.writeAttributeNS("X", "a", "1"); },
                refuses("Kann Attribut nicht schreiben, weil kein aktuelles Element vorhanden ist"));
    writer.writeEmptyElement("e");
    // The refused call leaves the pending tag of e unfinished.
    EXPECT_THAT([&] { writer.writeStartElementNS("X", "a"); }, refuses("Namensraum nicht gefunden"));
    EXPECT_EQ(text, "<e");
    // An empty element does not count as open, yet its pending tag is completed before the
    // exception.
    EXPECT_THAT([&] { writer.writeEndElement(); },
                refuses("Fehler beim schreiben eines Elementendes: Es gibt kein offenes Element."));
    EXPECT_EQ(text, "<e/>");
}

TEST(XmlStreamWriter, WritesWhatTheReaderReadsBack) {
    // The value ends in CR LF, which XML line-end rules would turn into a lone LF if written
    // literally in text.
    const std::string value = "<a b=\"c\"> 'ä€😀' &amp; ]]> <!-- \r\n";
    std::string text;
    XmlStreamWriter writer(&text, "UTF-8", true);
    writer.writeStartDocument();
    writer.writeStartElement("r");
    writer.writeAttribute("a", value);
    writer.writeTextElement("t", value);
    writer.writeStartElement("c");
    writer.writeCDATA(value);
    writer.writeEndDocument();
    for (const char* path : {"/r/@a", "/r/t", "/r/c"}) {
        EXPECT_EQ(readXmlValue(text, path), value) << path;
    }
}

}  // namespace
}  // namespace kalvo::util::xml
