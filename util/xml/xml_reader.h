#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "util/xml/xml_query_node.h"
#include "util/xml/xml_result_set.h"

namespace kalvo::util::xml {

class XmlParseContext;

/// Keeps a stopped parse, so that a later `parseXml` can continue it. A holder serves one thread at a time.
class XmlParseContextHolder {
public:
    XmlParseContextHolder();
    ~XmlParseContextHolder();

    XmlParseContext& get() { return *context_; }

private:
    std::unique_ptr<XmlParseContext> context_;
};

/// Finds the values that `query` asks for. Nothing is copied: the result points into `text`. A document that cannot
/// be read is reported in the result; a path with a malformed index throws `boost::bad_lexical_cast`.
///
/// The parse ends early when every query node has a limit and all are reached, or behind the start tag of the first
/// element at `stopPath`. With a `context`, a later call on the same living text goes on from there; after an error
/// it reports that error again. With an `expectedEncoding` the text is read in it, and may declare no other.
XmlResultSet parseXml(std::string_view text, const XmlQueryNode& query, std::string_view stopPath = {},
                      XmlParseContextHolder* context = nullptr, std::string_view expectedEncoding = {});

/// The first value at `path`, decoded or as it stands; the empty text when there is none.
/// Throws `std::runtime_error` when the document cannot be read up to that value.
std::string readXmlValue(std::string_view text, const std::string& path);
std::string readRawXmlValue(std::string_view text, const std::string& path);

}  // namespace kalvo::util::xml
