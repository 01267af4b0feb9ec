/*
 * Converts the findings of a request to the result document and back. Both directions use the same
 * two layouts, one for errors and one for hints, so a record's members and the document's columns
 * stay in step. Reading builds a query from the layouts and turns each match into a record.
 * Writing first works out how many records the settings and the request admit, and reports success
 * if that leaves none.
 */
#include "plugin/result/result_document.h"

#include <algorithm>
#include <array>

#include "comp/kalvozub2/logging/host_access.h"
#include "sdk/plugin/setting_keys.h"
#include "util/xml/xml_reader.h"
#include "util/xml/xml_stream_writer.h"

namespace kalvo::zub2 {
namespace {

using util::xml::XmlQueryNode;
using util::xml::XmlResultSet;
using util::xml::XmlStreamWriter;

constexpr char rootElement[] = "KalvoBearbeiteVorgang";
constexpr char documentNamespace[] = "http://kalvo.example/KalvoXML/1.0/KalvoBearbeiteVorgang";
// Used for errors and hints alike when the setting is absent or negative.
constexpr int defaultLimit = 20;

// Must match the column list, the positions in `readRecord` and the entries in `textsOf`. If the
// list were shorter, the array would end in null pointers.
constexpr std::size_t columnCount = 9;

/// How errors, or hints, stand in the document. The columns are in the order of the record's members.
struct RecordLayout {
    // Errors and hints differ only in the element's name and in the column for the rule's own
    // identifier.
    constexpr RecordLayout(const char* recordElement, const char* idElement)
        : element(recordElement), columns{"Nutzdatenticket", "Feldidentifikator", "Mehrfachzeilenindex",
                                          "LfdNrVordruck",   "Untersachbereich",  "PrivateKennnummer",
                                          "RegelName",       idElement,           "Text"} {}

    const char* element;
    std::array<const char*, columnCount> columns;
};

constexpr RecordLayout errorLayout("FehlerRegelpruefung", "FachlicheFehlerId");
constexpr RecordLayout hintLayout("Hinweis", "FachlicheHinweisId");

XmlQueryNode queryFor(const RecordLayout& layout) {
    XmlQueryNode node(joinParts('/', rootElement, "[1]/", layout.element), XmlQueryNode::noLimit);
    for (const char* column : layout.columns) {
        // Columns are added in layout order, because `readRecord` fetches the values by these
        // positions.
        node.addChild({column, XmlQueryNode::noLimit});
    }
    return node;
}

ZubResultRecord readRecord(const XmlResultSet& values) {
    const auto text = [&](std::int32_t column) { return values.getValue(column); };
    // Fills the members by position, so a new or moved member of `ZubResultRecord` needs the same
    // change here, in the layout and in `textsOf`.
    return {text(0), text(1), text(2), text(3), text(4), text(5), text(6), text(7), text(8)};
}

std::array<std::string_view, columnCount> textsOf(const ZubResultRecord& record) {
    // The views point into the record, which must therefore outlive the array.
    return {record.nutzdatenticket.view(),
            record.feldidentifikator,
            record.mehrfachzeilenindex,
            record.lfdNrVordruck,
            record.untersachbereich,
            record.privateKennnummer.view(),
            record.regelName,
            record.fachlicheId,
            record.text};
}

// Ends every failed read: the cause goes to the log only, while the caller gets an `XmlError` with
// a general text.
[[noreturn]] void refuseDocument(const std::string& cause) {
    logError("Fehler beim Einlesen des Ergebnis-XML-Dokuments", cause);
    throw XmlError("Fehler beim Einlesen des XML-Dokuments");
}

std::size_t readLimit(iface::IHostContext* context, const char* key) {
    const int limit = readIntSetting(context, key).value_or(defaultLimit);
    // Zero is a valid limit and admits no record; only negative values fall back to the default.
    // The test also keeps a negative number from becoming a huge unsigned one.
    return static_cast<std::size_t>(limit < 0 ? defaultLimit : limit);
}

void writeRecord(XmlStreamWriter& writer, const ZubResultRecord& record, const RecordLayout& layout) {
    writer.writeStartElement(layout.element);
    const auto texts = textsOf(record);
    for (std::size_t column = 0; column < columnCount; ++column) {
        writer.writeOptionalTextElement(layout.columns[column], texts[column]);
    }
    writer.writeEndElement();
}

// Takes a copy, so the "-" that stands in for an empty ticket does not reach the collection. Hints
// go straight to `writeRecord` and get no such mark.
void writeFehlerRegelpruefung(XmlStreamWriter& writer, ZubResultRecord record) {
    if (record.nutzdatenticket.view().empty()) {
        record.nutzdatenticket = "-";
    }
    writeRecord(writer, record, errorLayout);
}

void writeErfolg(XmlStreamWriter& writer, std::string_view telenummer, std::string_view ordnungsbegriff) {
    // With neither value the element stands empty; with one of them it is opened and filled.
    if (telenummer.empty() && ordnungsbegriff.empty()) {
        writer.writeEmptyElement("Erfolg");
        return;
    }
    writer.writeStartElement("Erfolg");
    writer.writeOptionalTextElement("Telenummer", telenummer);
    writer.writeOptionalTextElement("Ordnungsbegriff", ordnungsbegriff);
    writer.writeEndElement();
}

}  // namespace

ZubResultCollection readResultDocument(const std::string& text) {
    ZubResultCollection results;
    // An empty text is not a parse error but a document without findings.
    if (text.empty()) {
        return results;
    }
    XmlQueryNode query;
    // The returned numbers identify the two queries and are needed below to fetch the matching
    // records.
    const std::int32_t errors = query.addChild(queryFor(errorLayout));
    const std::int32_t hints = query.addChild(queryFor(hintLayout));
    const XmlResultSet document = util::xml::parseXml(text, query, "", nullptr, "UTF-8");
    if (document.hasError()) {
        refuseDocument("");
    }
    try {
        for (const XmlResultSet& values : document.getRecords(errors)) {
            results.addFehler(readRecord(values));
        }
        for (const XmlResultSet& values : document.getRecords(hints)) {
            results.addHinweis(readRecord(values));
        }
    } catch (const XmlResultSet::ParseException& error) {
        // A value that cannot be read spoils the whole document: the records collected so far are
        // dropped with the exception.
        refuseDocument(error.what() + error.detail);
    }
    return results;
}

std::string writeResultDocument(iface::IHostContext* context, const iface::IVorgangParameter& parameters,
                                const ZubResultCollection& results) {
    const std::size_t errorLimit = readLimit(context, iface::settings::maxErrors);
    const std::size_t hintLimit = readLimit(context, iface::settings::maxHints);
    // With 35 errors found and the default limit, 20 are written; if the request wants no errors,
    // none are. The records are taken from the front, so the earliest findings survive the cut.
    const std::size_t errors = parameters.isErrorsWanted() ? std::min(results.getFehlerAnzahl(), errorLimit) : 0;
    const std::size_t hints = parameters.isHintsWanted() ? std::min(results.getHinweisAnzahl(), hintLimit) : 0;

    std::string text;
    XmlStreamWriter writer(&text, "UTF-8", true);
    writer.setDefaultNamespace(documentNamespace);
    writer.writeStartDocument();
    writer.writeStartElement(rootElement);
    for (std::size_t position = 0; position < errors; ++position) {
        writeFehlerRegelpruefung(writer, results.getFehler(position));
    }
    for (std::size_t position = 0; position < hints; ++position) {
        writeRecord(writer, results.getHinweis(position), hintLayout);
    }
    // Depends on what is written, not on what was found: three errors that the request does not
    // want, and no hints, also lead to "Erfolg".
    if (errors == 0 && hints == 0) {
        // The generated values are disclosed only if the request asks for one of the two kinds of
        // details; otherwise "Erfolg" stays empty.
        if (parameters.isSuccessDetailsA() || parameters.isSuccessDetailsB()) {
            writeErfolg(writer, results.getTelenummer(), results.getOrdnungsbegriff());
        } else {
            writeErfolg(writer, "", "");
        }
    }
    writer.writeEndDocument();
    return text;
}

}  // namespace kalvo::zub2
