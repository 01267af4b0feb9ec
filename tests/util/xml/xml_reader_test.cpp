/*
 * Runs query trees over XML texts and checks the result sets that come back. The children of the
 * query root become columns and nested nodes become records within them. Raw values are cut from
 * the source text and decoded only when read, so many cases compare exact source bytes. A context
 * passed along lets several calls share one parse, each continuing where the last one stopped.
 * Errors are mostly kept in the result beside the values already found; the readXmlValue shortcut
 * throws instead.
 */
#include "util/xml/xml_reader.h"

#include <tuple>

#include <gmock/gmock.h>

namespace kalvo::util::xml {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

constexpr std::int32_t all = XmlQueryNode::noLimit;

XmlQueryNode node(const char* name, std::int32_t limit, std::initializer_list<XmlQueryNode> children = {}) {
    XmlQueryNode parent(name, limit);
    for (const XmlQueryNode& child : children) {
        parent.addChild(child);
    }
    return parent;
}

// Puts a root without limit around the columns, so that only the limits of the columns themselves
// can end a parse.
XmlQueryNode query(std::initializer_list<XmlQueryNode> children) {
    return node("/", all, children);
}

/// The first two fields of each record of the first column, as "a|b".
std::vector<std::string> rowsOf(const XmlResultSet& result) {
    std::vector<std::string> rows;
    for (const XmlResultSet& record : result.getRecords(0)) {
        // A missing field reads as an empty string, so an occurrence without fields gives "|".
        rows.push_back(record.getValue(0) + '|' + record.getValue(1));
    }
    return rows;
}

TEST(XmlReader, CutsRawValuesOutOfTheText) {
    // The attribute case hides ">", a quote and "b =" around other values, so a plain text search
    // would cut at the wrong place. Names match without their prefix. A default from the document
    // type has no place in the text and gives an empty value, and the ISO-8859-15 bytes come back
    // as they are.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"<r>ä<x>&#65;</x><!--c--> </r>", "/r", "ä<x>&#65;</x><!--c--> "},
        {"<r><x>1</x><y/><x>2</x><x>3</x></r>", "/r/x[2]", "2"},
        {"<p:r xmlns:p='u'><p:x>1</p:x></p:r>", "/r/x", "1"},
        {"<r\na='>\"'\tb = \"a&amp;'b\"/>", "/r/@b", "a&amp;'b"},
        {"<r xmlns='u' xmlns:p='v' p:a='1'/>", "/r/@a", "1"},
        {"<!DOCTYPE r [<!ATTLIST r d CDATA 'default'>]><r a='1'>'text'</r>", "/r/@d", ""},
        {"\xEF\xBB\xBF<r><x a='1'>value</x></r>", "/r/x", "value"},
        {"\xEF\xBB\xBF<?xml version='1.0'?>\r\n<!--'--><r a='1'/>", "/r/@a", "1"},
        {"<?xml version='1.0' encoding='ISO-8859-15'?><r>\xE4<x>\xA4</x></r>", "/r/x", "\xA4"},
        {"<r/>", "/r/x", ""},
    };
    for (const auto& [text, path, value] : cases) {
        EXPECT_EQ(readRawXmlValue(text, path), value) << text;
    }
}

TEST(XmlReader, StaysExactAcrossTheParsersBuffers) {
    std::string text = "\xEF\xBB\xBF<r>";
    std::vector<std::string> values;
    for (int i = 0; i < 20'000; ++i) {
        // A parser reports "\r\n" as a single line feed, yet the expected values keep both bytes.
        // The characters of 2, 3 and 4 bytes let buffer ends fall inside a character as well.
        values.push_back("ä€😀\r\n" + std::to_string(i));
        text += "<x a='" + values.back() + "'>" + values.back() + "</x>\r\n";
    }
    text += "</r>";
    const XmlResultSet result = parseXml(text, query({node("/r/x", all), node("//@a", all)}), "", nullptr, "UTF-8");
    EXPECT_TRUE(result.getValues(0) == values);
    EXPECT_TRUE(result.getValues(1) == values);
}

TEST(XmlReader, KeepsTheMarkupAndNamespacesOfEachOccurrence) {
    const XmlResultSet result = parseXml("<r xmlns='u'> <x xmlns:p='v'/> <x></x> </r>", query({node("/r/x", all)}));
    EXPECT_THAT(result.getRawValues(0), ElementsAre("", ""));
    // The raw values of both forms are empty; only the outer span shows which one was written.
    EXPECT_EQ(result.getOuterSpan(0, 0), "<x xmlns:p='v'/>");
    EXPECT_EQ(result.getOuterSpan(0, 1), "<x></x>");
    EXPECT_EQ(result.getOuterSpan(0, 2), std::nullopt);
    // Only namespaces declared on the element itself are listed, not the "u" inherited from r.
    EXPECT_THAT(result.getNamespaces(0), ElementsAre(NamespaceMap{{"p", "v"}}, IsEmpty()));
}

TEST(XmlReader, GivesEachOccurrenceOfARecordItsRow) {
    const XmlResultSet result =
        parseXml("<r><x id='1'><a>A</a><a>again</a></x><x/><y>Y</y><x><a>B</a></x><x id='4'/></r>",
                 query({node("/r/x", all, {node("@id", 1), node("a", all)}), node("/r/y", all), node("/r/z", all)}));
    // An x without matching children still gets its row, otherwise later rows would move up. Of
    // several a elements the first is the value.
    EXPECT_THAT(rowsOf(result), ElementsAre("1|A", "|", "|B", "4|"));
    EXPECT_THAT(result.getRecord("/r/x").getValues("a"), ElementsAre("A", "again"));
    EXPECT_EQ(result.getValue("/r/y"), "Y");
    EXPECT_EQ(result.getKey(1), "/r/y");
    // A path that found nothing has no column, so only 0 and 1 exist here and the loop below tries
    // the numbers on both sides.
    EXPECT_EQ(result.getColumnIndex("/r/z"), XmlResultSet::noColumn);
    for (const int column : {-1, 2, 3}) {
        EXPECT_FALSE(result.hasValue(column));
        EXPECT_THROW(result.getKey(column), std::out_of_range);
        EXPECT_EQ(result.getRecord(column).getErrorKind(), XmlErrorKind::NoResults);
    }
}

TEST(XmlReader, NestsRecordsWithALimitForEachParent) {
    const XmlResultSet result =
        parseXml("<r><x><y><a>1</a></y><y><a>surplus</a><b>surplus</b></y></x><x><y><b>2</b></y></x></r>",
                 query({node("/r/x", all, {node("y", 1, {node("a", all), node("b", all)})})}));
    // The limit of 1 for y starts anew in each x. In the first x the second y is skipped entirely,
    // so its b does not fill the gap left by the first.
    const std::vector<XmlResultSet> records = result.getRecords(0);
    ASSERT_EQ(records.size(), 2U);
    EXPECT_THAT(rowsOf(records[0]), ElementsAre("1|"));
    EXPECT_THAT(rowsOf(records[1]), ElementsAre("|2"));
}

TEST(XmlReader, StopsOnceAllLimitsAreReached) {
    const char* const text = "<r><x><a>1</a></x><x><a>2</a></x><x><broken";
    // The second x completes all limits, so the broken rest is never read.
    const XmlResultSet limited = parseXml(text, query({node("/r/x", 2, {node("a", 1)})}));
    EXPECT_FALSE(limited.hasError());
    EXPECT_THAT(rowsOf(limited), ElementsAre("1|", "2|"));

    // The inner a has no limit, so reading goes on into the broken part. The rows found before the
    // error are kept.
    const XmlResultSet unlimited = parseXml(text, query({node("/r/x", 2, {node("a", all)})}));
    EXPECT_EQ(unlimited.getErrorKind(), XmlErrorKind::Malformed);
    EXPECT_THAT(rowsOf(unlimited), ElementsAre("1|", "2|"));
}

TEST(XmlReader, FindsAttributesOnlyForPathsThatNameThem) {
    // x[1] sets a and e and takes d from the document type, x[2] takes d and e, x[3] sets a and takes d and e.
    const char* const text =
        "<!DOCTYPE r [<!ATTLIST x d CDATA 'default' e CDATA 'default'>]>"
        "<r><x a='1' e='2'>A</x><x>B</x><x a='3'>C</x></r>";
    const std::tuple<const char*, const char*, std::vector<ValueSpan>> cases[] = {
        {"/r/x", "", {"A", "B", "C"}},
        {"/r/x", "/r/x[3]", {"A", "B"}},
        {"//@a", "", {"1", "3"}},
        {"/r/x/@d", "", {"", "", ""}},
        {"/r//", "", {"1", "2", "", "A", "", "", "B", "3", "", "", "C"}},
    };
    for (const auto& [path, stopPath, values] : cases) {
        EXPECT_EQ(parseXml(text, query({node(path, all)}), stopPath).getRawValues(0), values) << path;
    }
    const XmlResultSet nested = parseXml(text, query({node("/r/x", all, {node("@e", 1), node("@a", 1)})}));
    EXPECT_THAT(rowsOf(nested), ElementsAre("2|1", "|", "|3"));
    // The count tells a defaulted attribute from an absent one, since both read as empty.
    EXPECT_EQ(nested.getRecords(0)[1].getValueCount("@e"), 1U);
}

TEST(XmlReader, ContinuesAStoppedParse) {
    const char* const text =
        "<?xml version='1.0' encoding='UTF-8'?><r xmlns:p='u'><x>1</x><stop a='unread'><x a='A'>2</x></stop><x>3</x></r>";
    // Carries the state of the parse from call to call, so the same text has to be passed each
    // time while the query may change.
    XmlParseContextHolder context;

    const XmlResultSet first = parseXml(text, query({node("//x", all), node("//@a", all)}), "/r/stop", &context);
    EXPECT_THAT(first.getValues(0), ElementsAre("1"));
    // The parse stops before the attributes of the stop element are looked at.
    EXPECT_FALSE(first.hasValue(1));
    EXPECT_TRUE(first.isEncodingDeclared());

    const XmlResultSet second = parseXml(text, query({node("//@a", 1)}), "", &context);
    // The start tag of the stop element is already behind the parser, so the next attribute found
    // is "A", not "unread".
    EXPECT_EQ(second.getValue(0), "A");
    EXPECT_FALSE(second.isEncodingDeclared());

    const XmlQueryNode rest = query({node("//x", all), node("/r/x[2]", all), node("/r", all)});
    const XmlResultSet third = parseXml(text, rest, "", &context);
    // The x holding "2" was already open when this call began and is still delivered with its full
    // content.
    EXPECT_THAT(third.getValues(0), ElementsAre("2", "3"));
    // Positions go on counting across calls: the first x of r was read by the first call, so this
    // is the second. The namespaces of r are likewise still known.
    EXPECT_EQ(third.getValue(1), "3");
    EXPECT_THAT(third.getNamespaces(2), ElementsAre(NamespaceMap{{"p", "u"}}));

    const XmlResultSet exhausted = parseXml(text, rest, "", &context);
    // Continuing after the end is no error, just an empty result.
    EXPECT_FALSE(exhausted.hasError() || exhausted.hasValue(0));
}

TEST(XmlReader, ReportsAMalformedDocumentEachTimeItIsContinued) {
    using namespace std::string_view_literals;
    for (const std::string_view text : {std::string_view(), "\n<r><x></r>"sv, "<r/>text"sv, "<r>\xFF</r>"sv, "\0\1\2"sv,
                                        "\xEF\xBB\xBF"sv, "<!DOCTYPE r [<!ENTITY e 'x'>]><r>&e;</r>"sv}) {
        XmlParseContextHolder context;
        // The second call continues a parse that has already failed and must report the error
        // again instead of an empty result.
        for (int call = 0; call < 2; ++call) {
            const XmlResultSet result = parseXml(text, query({node("/r", all)}), "", &context);
            EXPECT_EQ(result.getErrorKind(), XmlErrorKind::Malformed) << text;
            EXPECT_THAT(result.getErrorText(), testing::MatchesRegex("Fehler beim Einlesen der XML-Daten in Zeile "
                                                                     "[0-9]+ Spalte [0-9]+\\. Nachricht: \".+\""));
        }
    }
    EXPECT_THAT(
        [] { readXmlValue("\n<r>", "/r/x"); },
        testing::ThrowsMessage<std::runtime_error>(StartsWith(
            "Fehler beim Lesen der XML-Daten (XPath: /r/x): Fehler beim Einlesen der XML-Daten in Zeile 2 Spalte 4.")));
}

TEST(XmlReader, ChecksTheDeclaredEncoding) {
    const char* const latin = "<?xml version='1.0' encoding='ISO-8859-1'?><r>\xE4</r>";
    const XmlQueryNode root = XmlQueryNode::rootAround("/r");
    // Encoding names are compared without regard to case.
    EXPECT_EQ(parseXml(latin, root, "", nullptr, "iso-8859-1").getValue(0), "\xE4");

    const XmlResultSet wrong = parseXml("<?xml version='1.0' encoding='ISO-8859-1'?><r/>", root, "", nullptr, "UTF-8");
    EXPECT_EQ(wrong.getErrorKind(), XmlErrorKind::Encoding);
    EXPECT_EQ(wrong.getErrorText(),
              R"(Falsches Encoding der XML-Daten: "ISO-8859-1". Erwartetes Encoding ist "UTF-8")");
    EXPECT_TRUE(wrong.isEncodingDeclared());

    // Without a declaration the expected encoding is used for reading: a single E4 byte would be
    // invalid as UTF-8.
    const XmlResultSet undeclared = parseXml("<?xml version='1.0'?><r>\xE4</r>", root, "", nullptr, "ISO-8859-1");
    EXPECT_FALSE(undeclared.hasError() || undeclared.isEncodingDeclared());

    EXPECT_TRUE(parseXml("<r/>", root, "", nullptr, "unknown").hasError());
    EXPECT_EQ(XmlResultSet({}, "unknown", true).getErrorText(),
              R"(Konnte Transcoder fuer "unknown" nicht initialisieren)");
}

// Builds a result with one value directly, so that decoding is tested without a parser. The key
// turns up in error texts.
XmlResultSet resultHolding(ValueSpan raw) {
    return {{{.key = std::make_shared<std::string>("key"), .values = {raw}}}, "UTF-8", false};
}

TEST(XmlResultSet, DecodesValuesOnReading) {
    const std::pair<const char*, const char*> cases[] = {
        {"&LT;&Gt;&amp;amp;&quot;&apos;", "<>&amp;\"'"},
        {"&#65;&#xe4;&#x20AC;&#x10000;&#128512;", "Aä€\U00010000😀"},
        {"a<![CDATA[&x<!--]]>&amp;<![CDATA[]]><b/>", "a&x<!--&<b/>"},
        {"<!-- & <![CDATA[ -->&lt;<?p & ?>", "<!-- & <![CDATA[ --><<?p & ?>"},
        {"a&", ""},
        {"a&amp", ""},
        {"a&nbsp;", ""},
        {"a&#X41;", ""},
        {"a&#6a;", ""},
        {"a&#x110000;", ""},
    };
    for (const auto& [raw, value] : cases) {
        EXPECT_EQ(resultHolding(raw).getValue(0), value) << raw;
    }
}

TEST(XmlResultSet, NamesTheColumnOfAReferenceWithoutDigits) {
    try {
        // Without digits the number stays 0, which throws rather than giving an empty value. The
        // column's key is appended through detail.
        resultHolding("&#x;").getValue(0);
        FAIL();
    } catch (const XmlResultSet::ParseException& failure) {
        EXPECT_EQ(failure.what() + failure.detail,
                  "Fehler beim Aufloesen einer XML-Entitaet: Zeichen #0 nicht zulaessig bei key");
    }
}

}  // namespace
}  // namespace kalvo::util::xml
