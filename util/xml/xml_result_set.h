#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "util/xml/xml_value_record.h"

namespace kalvo::util::xml {

enum class XmlErrorKind : std::int32_t {
    None = 0,
    Encoding = 1,        ///< Another encoding than the expected one, or one without a transcoder.
    ParserFailure = 2,   ///< The parser's general exception.
    Malformed = 3,       ///< A parse error with line and column.
    HandlerFailure = 4,  ///< A failure inside a handler; `parseXml` lets those pass as exceptions.
    NoResults = 5,       ///< `getRecord` found no occurrence.
};

/// The answer to a query: a column for each child of the query node, or no columns when nothing matched. A column
/// that does not exist reads as one without values. A result with an error may hold the values found before it.
/// Values point into the document, which must outlive every reading of this result and of its sub-results.
class XmlResultSet {
public:
    /// A character reference without digits. The message and the detail, read together, name the place.
    class ParseException : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;

        std::string detail;
    };

    /// Names a column, by its number or by the name of its query node. Meant only as a parameter.
    class Column {
    public:
        Column(std::int32_t number) : number_(number) {}
        Column(const char* key) : key_(key) {}
        Column(std::string_view key) : key_(key) {}
        Column(const std::string& key) : key_(key) {}

    private:
        friend XmlResultSet;

        std::int32_t number_ = 0;
        std::optional<std::string_view> key_;
    };

    static constexpr std::int32_t noColumn = -1;

    XmlResultSet() = default;

    /// A result without error, unless the parser has no transcoder for `encoding`.
    XmlResultSet(XmlValueRecord::Row columns, const std::string& encoding, bool encodingDeclared);

    XmlResultSet(XmlErrorKind errorKind, std::string errorText, XmlValueRecord::Row columns, bool encodingDeclared);

    bool hasError() const { return errorKind_ != XmlErrorKind::None; }
    XmlErrorKind getErrorKind() const { return errorKind_; }
    const std::string& getErrorText() const { return errorText_; }

    /// Whether the XML declaration named an encoding.
    bool isEncodingDeclared() const { return encodingDeclared_; }

    /// The first column of that key, or `noColumn`. Only a column whose path occurred has a key.
    std::int32_t getColumnIndex(std::string_view key) const;

    /// Throws `std::out_of_range` when the column does not exist or has no key.
    const std::string& getKey(std::int32_t column) const;

    bool hasValue(Column column) const { return getValueCount(column) != 0; }
    std::size_t getValueCount(Column column) const { return find(column).values.size(); }

    /// The first value, or the empty text; and all values. References are resolved and CDATA sections unwrapped; all
    /// other bytes stay, in the document's encoding. A malformed reference empties its value, or throws
    /// `ParseException`, to which `getValue` adds the column's key as the detail.
    std::string getValue(Column column) const;
    std::vector<std::string> getValues(Column column) const;

    /// The values as they stand in the document.
    std::optional<ValueSpan> getRawValue(Column column) const;
    std::vector<ValueSpan> getRawValues(Column column) const { return find(column).values; }

    /// One occurrence with its tags, counted from 0.
    std::optional<ValueSpan> getOuterSpan(Column column, std::size_t occurrence) const;

    /// For each value, the namespaces that its start tag declares.
    std::vector<NamespaceMap> getNamespaces(Column column) const { return find(column).namespaces; }

    /// A sub-result for each occurrence of a query node with children, which are its columns.
    std::vector<XmlResultSet> getRecords(Column column) const;

    /// The first of them, or a result with the error `NoResults`.
    XmlResultSet getRecord(Column column) const;

private:
    const XmlValueRecord& find(Column column) const;
    XmlResultSet subResult(const XmlValueRecord::Row& row) const;

    XmlValueRecord::Row columns_;
    XmlErrorKind errorKind_ = XmlErrorKind::None;
    std::string errorText_;
    bool encodingDeclared_ = false;
};

}  // namespace kalvo::util::xml
