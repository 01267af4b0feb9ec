/*
 * Answers queries on XML text by joining a `ValueCollector`, which listens and gathers the
 * columns, with an `XmlParseContext`, which drives the parser. `parseXml` turns the outcome of the
 * run into a result set, and the two read functions use it with a limit of one to fetch a single
 * value.
 */
#include "util/xml/xml_reader.h"

#include <stdexcept>
#include <utility>

#include "util/xml/value_collector.h"
#include "util/xml/xml_parse_context.h"

namespace kalvo::util::xml {
namespace {

XmlResultSet findFirstValue(std::string_view text, const std::string& path) {
    // The limit of 1 lets the parse end at the first occurrence. An error matters only when column
    // 0, the only one, has no value; a missing value without an error is passed on as such.
    XmlResultSet result = parseXml(text, XmlQueryNode::rootAround(XmlQueryNode(path, 1)));
    if (result.hasError() && !result.hasValue(0)) {
        throw std::runtime_error("Fehler beim Lesen der XML-Daten (XPath: " + path + "): " + result.getErrorText());
    }
    return result;
}

}  // namespace

XmlParseContextHolder::XmlParseContextHolder() : context_(std::make_unique<XmlParseContext>()) {}

// Defined here, where `XmlParseContext` is complete and can be deleted.
XmlParseContextHolder::~XmlParseContextHolder() = default;

XmlResultSet parseXml(std::string_view text, const XmlQueryNode& query, std::string_view stopPath,
                      XmlParseContextHolder* context, std::string_view expectedEncoding) {
    ValueCollector collector(text, query, stopPath);
    XmlParseContext ownContext;
    // A context of the caller keeps its position for the next call; `ownContext` ends with this
    // one. The values point into `text`, not into the context.
    XmlParseContext::Outcome outcome = (context ? context->get() : ownContext).run(text, collector, expectedEncoding);
    if (!outcome.error) {
        return {collector.takeColumns(), outcome.encoding, outcome.encodingDeclared};
    }
    // After a parse error with line and column the values found so far are kept; other kinds of
    // error drop them.
    const bool keepsValues = outcome.error->kind == XmlErrorKind::Malformed;
    return {outcome.error->kind, std::move(outcome.error->text),
            keepsValues ? collector.takeColumns() : XmlValueRecord::Row(), outcome.encodingDeclared};
}

std::string readXmlValue(std::string_view text, const std::string& path) {
    return findFirstValue(text, path).getValue(0);
}

std::string readRawXmlValue(std::string_view text, const std::string& path) {
    // Copies the bytes, so the returned string does not depend on `text`.
    return std::string(findFirstValue(text, path).getRawValue(0).value_or(""));
}

}  // namespace kalvo::util::xml
