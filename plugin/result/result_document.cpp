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
constexpr int defaultLimit = 20;

struct Column {
    const char* element;
    std::string ZubResultRecord::*text;
};

/// How errors, or hints, stand in the document.
struct RecordLayout {
    constexpr RecordLayout(const char* recordElement, const char* idElement)
        : element(recordElement),
          columns{{
              {"Nutzdatenticket", &ZubResultRecord::nutzdatenticket},
              {"Feldidentifikator", &ZubResultRecord::feldidentifikator},
              {"Mehrfachzeilenindex", &ZubResultRecord::mehrfachzeilenindex},
              {"LfdNrVordruck", &ZubResultRecord::lfdNrVordruck},
              {"Untersachbereich", &ZubResultRecord::untersachbereich},
              {"PrivateKennnummer", &ZubResultRecord::privateKennnummer},
              {"RegelName", &ZubResultRecord::regelName},
              {idElement, &ZubResultRecord::fachlicheId},
              {"Text", &ZubResultRecord::text},
          }} {}

    const char* element;
    std::array<Column, 9> columns;
};

constexpr RecordLayout errorLayout("FehlerRegelpruefung", "FachlicheFehlerId");
constexpr RecordLayout hintLayout("Hinweis", "FachlicheHinweisId");

XmlQueryNode queryFor(const RecordLayout& layout) {
    XmlQueryNode node(joinParts('/', rootElement, "[1]/", layout.element), XmlQueryNode::noLimit);
    for (const Column& column : layout.columns) {
        node.addChild({column.element, XmlQueryNode::noLimit});
    }
    return node;
}

ZubResultRecord readRecord(const XmlResultSet& values, const RecordLayout& layout) {
    ZubResultRecord record;
    std::int32_t position = 0;
    for (const Column& column : layout.columns) {
        record.*column.text = values.getValue(position++);
    }
    return record;
}

[[noreturn]] void refuseDocument(const std::string& cause) {
    logError("Fehler beim Einlesen des Ergebnis-XML-Dokuments", cause);
    throw XmlError("Fehler beim Einlesen des XML-Dokuments");
}

std::size_t readLimit(iface::IHostContext* context, const char* key) {
    const int limit = readIntSetting(context, key).value_or(defaultLimit);
    return static_cast<std::size_t>(limit < 0 ? defaultLimit : limit);
}

void writeRecord(XmlStreamWriter& writer, const ZubResultRecord& record, const RecordLayout& layout) {
    writer.writeStartElement(layout.element);
    for (const Column& column : layout.columns) {
        writer.writeOptionalTextElement(column.element, record.*column.text);
    }
    writer.writeEndElement();
}

void writeFehlerRegelpruefung(XmlStreamWriter& writer, ZubResultRecord record) {
    if (record.nutzdatenticket.empty()) {
        record.nutzdatenticket = "-";
    }
    writeRecord(writer, record, errorLayout);
}

void writeErfolg(XmlStreamWriter& writer, std::string_view telenummer, std::string_view ordnungsbegriff) {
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
    if (text.empty()) {
        return results;
    }
    XmlQueryNode query;
    const std::int32_t errors = query.addChild(queryFor(errorLayout));
    const std::int32_t hints = query.addChild(queryFor(hintLayout));
    const XmlResultSet document = util::xml::parseXml(text, query, "", nullptr, "UTF-8");
    if (document.hasError()) {
        refuseDocument("");
    }
    try {
        for (const XmlResultSet& values : document.getRecords(errors)) {
            results.addFehler(readRecord(values, errorLayout));
        }
        for (const XmlResultSet& values : document.getRecords(hints)) {
            results.addHinweis(readRecord(values, hintLayout));
        }
    } catch (const XmlResultSet::ParseException& error) {
        refuseDocument(error.what() + error.detail);
    }
    return results;
}

std::string writeResultDocument(iface::IHostContext* context, const iface::IVorgangParameter& parameters,
                                const ZubResultCollection& results) {
    const std::size_t errorLimit = readLimit(context, iface::settings::maxErrors);
    const std::size_t hintLimit = readLimit(context, iface::settings::maxHints);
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
    if (errors == 0 && hints == 0) {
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
