/*
 * Gives access to the columns a query produced. The accessors look up their column through `find`,
 * which returns an empty record for an unknown one, so they need no check of their own. Values
 * stay spans into the document until `getValue` or `getValues` decodes them, and nested rows are
 * wrapped as results of their own on request.
 */
#include "util/xml/xml_result_set.h"

#include <algorithm>
#include <utility>

#include "util/xml/transcoder.h"
#include "util/xml/value_decoder.h"

namespace kalvo::util::xml {

XmlResultSet::XmlResultSet(XmlValueRecord::Row columns, const std::string& encoding, bool encodingDeclared)
    : columns_(std::move(columns)), encodingDeclared_(encodingDeclared) {
    // The transcoder is created only to learn whether there is one. The columns are kept even when
    // this fails, so such a result has both an error and values.
    if (makeTranscoder(encoding.c_str()) == nullptr) {
        errorKind_ = XmlErrorKind::Encoding;
        errorText_ = "Konnte Transcoder fuer \"" + encoding + "\" nicht initialisieren";
    }
}

XmlResultSet::XmlResultSet(XmlErrorKind errorKind, std::string errorText, XmlValueRecord::Row columns,
                           bool encodingDeclared)
    : columns_(std::move(columns)),
      errorKind_(errorKind),
      errorText_(std::move(errorText)),
      encodingDeclared_(encodingDeclared) {}

std::int32_t XmlResultSet::getColumnIndex(std::string_view key) const {
    // Columns without a key are skipped, and the first of several equal keys wins.
    const auto found = std::ranges::find_if(
        columns_, [key](const XmlValueRecord& column) { return column.key && *column.key == key; });
    return found == columns_.end() ? noColumn : static_cast<std::int32_t>(found - columns_.begin());
}

const std::string& XmlResultSet::getKey(std::int32_t column) const {
    const XmlValueRecord& record = find(column);
    // A column number out of range ends here too, since the empty record has no key.
    if (!record.key) {
        throw std::out_of_range("Spalte " + std::to_string(column) + " hat keinen Schluessel");
    }
    return *record.key;
}

std::string XmlResultSet::getValue(Column column) const {
    const XmlValueRecord& record = find(column);
    try {
        // An existing but empty value and a missing one both give the empty text; `getRawValue`
        // tells them apart.
        return record.values.empty() ? std::string() : decodeValue(record.values.front());
    } catch (ParseException& failure) {
        if (record.key) {
            // Caught by reference and rethrown with a bare `throw`, so the caller receives this
            // same exception with the key in it.
            failure.detail += *record.key;
        }
        throw;
    }
}

std::vector<std::string> XmlResultSet::getValues(Column column) const {
    const std::vector<ValueSpan>& spans = find(column).values;
    std::vector<std::string> values(spans.size());
    // A malformed reference leaves an empty string in its place, so the positions stay those of
    // `getRawValues`. A reference without digits ends the whole call with an exception that
    // carries no key.
    std::ranges::transform(spans, values.begin(), decodeValue);
    return values;
}

std::optional<ValueSpan> XmlResultSet::getRawValue(Column column) const {
    const std::vector<ValueSpan>& spans = find(column).values;
    return spans.empty() ? std::nullopt : std::optional(spans.front());
}

std::optional<ValueSpan> XmlResultSet::getOuterSpan(Column column, std::size_t occurrence) const {
    const std::vector<ValueSpan>& spans = find(column).outerSpans;
    return occurrence < spans.size() ? std::optional(spans[occurrence]) : std::nullopt;
}

std::vector<XmlResultSet> XmlResultSet::getRecords(Column column) const {
    const std::vector<XmlValueRecord::Row>& rows = find(column).rows;
    std::vector<XmlResultSet> records(rows.size());
    // Each record copies its row, but the spans in it still point into the document.
    std::ranges::transform(rows, records.begin(), [this](const XmlValueRecord::Row& row) { return subResult(row); });
    return records;
}

XmlResultSet XmlResultSet::getRecord(Column column) const {
    const std::vector<XmlValueRecord::Row>& rows = find(column).rows;
    if (rows.empty()) {
        return {XmlErrorKind::NoResults, "No results", {}, encodingDeclared_};
    }
    return subResult(rows.front());
}

const XmlValueRecord& XmlResultSet::find(Column column) const {
    // Static, because `find` returns a reference that must stay valid after the call.
    static const XmlValueRecord missing;
    const std::int32_t number = column.key_ ? getColumnIndex(*column.key_) : column.number_;
    // An unknown key gives `noColumn`, which is -1, and so ends at `missing` like a number past
    // the last column.
    return number >= 0 && number < std::ssize(columns_) ? columns_[static_cast<std::size_t>(number)] : missing;
}

XmlResultSet XmlResultSet::subResult(const XmlValueRecord::Row& row) const {
    // Uses the constructor that makes no transcoder check. A sub-result has no error even when
    // this result has one.
    return {XmlErrorKind::None, {}, row, encodingDeclared_};
}

}  // namespace kalvo::util::xml
