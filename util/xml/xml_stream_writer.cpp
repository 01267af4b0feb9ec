/*
 * Builds an XML document by appending to the caller's string, one call after another. A start or
 * empty tag is left unfinished, as `pendingTag_` records, so that attributes can still join it; an
 * operation that writes other content first finishes it through `closePendingTag`. The forms that
 * take a URI look up its prefix and hand over to the forms with a plain name. `openElements_`
 * supplies both the names for end tags and the depth for indentation. Call `writeEndDocument`
 * last, because an empty tag at the very end stays unfinished until then.
 */
#include "util/xml/xml_stream_writer.h"

#include <utility>

#include "util/text/edit.h"

namespace kalvo::util::xml {
namespace {

std::string prefixed(std::string_view prefix, std::string_view name) {
    return std::string(prefix).append(":").append(name);
}

/// The reference that stands for a character of the markup; empty for any other byte.
std::string_view referenceFor(char byte) {
    switch (byte) {
        case '&':
            return "&amp;";
        case '<':
            return "&lt;";
        case '>':
            return "&gt;";
        case '"':
            return "&quot;";
        default:
            return {};
    }
}

}  // namespace

// The pieces land in argument order. Even empty pieces set `hasWritten_`, and from then on
// `startLine` may break lines.
template <typename... Pieces>
void XmlStreamWriter::append(const Pieces&... pieces) {
    ((*output_ += pieces), ...);
    hasWritten_ = true;
}

XmlStreamWriter::XmlStreamWriter(std::string* output, std::string_view encoding, bool indent)
    : output_(output), encoding_(encoding), indent_(indent) {}

void XmlStreamWriter::setPrefix(std::string_view prefix, std::string_view uri) {
    // A second call with the same URI replaces its prefix.
    prefixByUri_[std::string(uri)] = prefix;
}

void XmlStreamWriter::writeStartDocument(std::string_view version) {
    writeStartDocument(encoding_, version);
}

void XmlStreamWriter::writeStartDocument(std::string_view encoding, std::string_view version) {
    // With version 1.0 and encoding UTF-8 this gives `<?xml version="1.0" encoding="UTF-8"?>`.
    writeProcessingInstruction(
        "xml", std::string("version=\"").append(version).append("\" encoding=\"").append(encoding).append("\""));
}

void XmlStreamWriter::writeEndDocument() {
    // The loop alone would not do: if the root is an empty element, nothing is open and its `/>`
    // would be missing.
    closePendingTag();
    while (!openElements_.empty()) {
        writeEndElement();
    }
}

void XmlStreamWriter::writeStartElement(std::string_view name) {
    // The tag is written before its name joins `openElements_`, so it is indented by the number of
    // its ancestors only.
    openTag(name, PendingTag::StartElement);
    openElements_.emplace_back(name);
    hasChildElement_ = false;
}

void XmlStreamWriter::writeStartElement(std::string_view prefix, std::string_view name, std::string_view /*uri*/) {
    writeStartElement(prefixed(prefix, name));
}

void XmlStreamWriter::writeStartElementNS(std::string_view uri, std::string_view name) {
    writeStartElement(qualifiedName(uri, name));
}

void XmlStreamWriter::writeEndElement() {
    closePendingTag();
    if (openElements_.empty()) {
        throw XmlStreamWriterException("Fehler beim schreiben eines Elementendes: Es gibt kein offenes Element.");
    }
    // The name is popped before `startLine` counts the open elements, so the end tag lines up with
    // its start tag.
    const std::string name = std::move(openElements_.back());
    openElements_.pop_back();
    // False while the element holds no child element. A line break before the end tag would then
    // become part of its text.
    if (hasChildElement_) {
        startLine();
    }
    append("</", name, '>');
    // Seen from the enclosing element, the one just ended is a child.
    hasChildElement_ = true;
}

void XmlStreamWriter::writeEmptyElement(std::string_view name) {
    openTag(name, PendingTag::EmptyElement);
    hasChildElement_ = true;
}

// The URI comes second here but last in the matching `writeStartElement`. All three are string
// views, so the compiler does not notice a mix-up.
void XmlStreamWriter::writeEmptyElement(std::string_view prefix, std::string_view /*uri*/, std::string_view name) {
    writeEmptyElement(prefix.empty() ? std::string(name) : prefixed(prefix, name));
}

void XmlStreamWriter::writeEmptyElementNS(std::string_view uri, std::string_view name) {
    // Finishes the previous tag even if the lookup then throws. `writeStartElementNS` looks up
    // first, so there a failure leaves the output untouched.
    closePendingTag();
    writeEmptyElement(qualifiedName(uri, name));
}

void XmlStreamWriter::writeTextElement(std::string_view name, std::string_view text) {
    if (text.empty()) {
        writeEmptyElement(name);
        return;
    }
    writeStartElement(name);
    writeCharacters(text);
    writeEndElement();
}

void XmlStreamWriter::writeTextElementNS(std::string_view uri, std::string_view name, std::string_view text) {
    if (text.empty()) {
        writeEmptyElementNS(uri, name);
    } else {
        writeTextElement(qualifiedName(uri, name), text);
    }
}

void XmlStreamWriter::writeOptionalTextElement(std::string_view name, std::string_view text) {
    if (!text.empty()) {
        writeTextElement(name, text);
    }
}

void XmlStreamWriter::writeOptionalTextElementNS(std::string_view uri, std::string_view name, std::string_view text) {
    if (!text.empty()) {
        writeTextElementNS(uri, name, text);
    }
}

void XmlStreamWriter::writeAttribute(std::string_view name, std::string_view value) {
    requirePendingTag();
    append(' ', name, "=\"");
    appendEscaped(value, Escaping::AttributeValue);
    append('"');
}

void XmlStreamWriter::writeAttribute(std::string_view prefix, std::string_view /*uri*/, std::string_view name,
                                     std::string_view value) {
    writeAttribute(prefixed(prefix, name), value);
}

void XmlStreamWriter::writeAttributeNS(std::string_view uri, std::string_view name, std::string_view value) {
    // Checked before the lookup, so that a missing tag is reported as such even when the URI is
    // unknown too.
    requirePendingTag();
    writeAttribute(qualifiedName(uri, name), value);
}

void XmlStreamWriter::writeNamespace(std::string_view prefix, std::string_view uri) {
    writeAttribute(prefixed("xmlns", prefix), uri);
}

// Leaves `defaultNamespaceWritten_` alone. If `openTag` has just declared the default namespace on
// this tag, calling this as well would repeat the attribute.
void XmlStreamWriter::writeDefaultNamespace(std::string_view uri) {
    writeAttribute("xmlns", uri);
}

void XmlStreamWriter::writeCharacters(std::string_view text) {
    closePendingTag();
    appendEscaped(text, Escaping::CharacterData);
}

void XmlStreamWriter::writeCDATA(std::string_view text) {
    closePendingTag();
    // A section cannot hold its own end mark, so the mark is divided between two sections.
    append("<![CDATA[", replaceAll(text, "]]>", "]]]]><![CDATA[>"), "]]>");
}

void XmlStreamWriter::writeComment(std::string_view text) {
    closePendingTag();
    append("<!--", replaceAll(text, "-->", "--&gt;"), "-->");
}

void XmlStreamWriter::writeProcessingInstruction(std::string_view target) {
    closePendingTag();
    // Does nothing on the writer's first output, so no line break gets in front of the XML
    // declaration.
    startLine();
    append("<?", target, "?>");
}

void XmlStreamWriter::writeProcessingInstruction(std::string_view target, std::string_view data) {
    writeProcessingInstruction(std::string(target).append(" ").append(replaceAll(data, "?>", "?&gt;")));
}

void XmlStreamWriter::writeDTD(std::string_view text) {
    closePendingTag();
    append("<!DOCTYPE ", text, '>');
}

// Elements inside the raw text are not tracked: they change neither the depth nor whether the end
// tag gets its own line.
void XmlStreamWriter::writeRaw(std::string_view text) {
    closePendingTag();
    append(text);
}

// Copies unchanged runs in one go, with `copied` marking where the next run begins. For `a<b` the
// loop appends `a` and `&lt;` at index 1 and sets `copied` to 2; the last append adds `b`.
void XmlStreamWriter::appendEscaped(std::string_view text, Escaping escaping) {
    std::size_t copied = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string_view reference = referenceFor(text[i]);
        // A quote could only end an attribute value, so character data keeps it as it is.
        if (!reference.empty() && (text[i] != '"' || escaping == Escaping::AttributeValue)) {
            append(text.substr(copied, i - copied), reference);
            copied = i + 1;
        }
    }
    append(text.substr(copied));
}

void XmlStreamWriter::startLine() {
    if (indent_ && hasWritten_) {
        // Goes straight to the output, since `hasWritten_` is already true here.
        output_->append("\r\n").append(openElements_.size(), '\t');
    }
}

void XmlStreamWriter::openTag(std::string_view name, PendingTag kind) {
    closePendingTag();
    startLine();
    append('<', name);
    // Must be set before the default namespace is written, because `writeAttribute` throws without
    // a pending tag.
    pendingTag_ = kind;
    // The first tag uses up the flag even when no default namespace is set; one set later is not
    // declared by itself.
    if (!std::exchange(defaultNamespaceWritten_, true) && !defaultNamespace_.empty()) {
        writeDefaultNamespace(defaultNamespace_);
    }
}

void XmlStreamWriter::closePendingTag() {
    if (pendingTag_ == PendingTag::StartElement) {
        append('>');
    } else if (pendingTag_ == PendingTag::EmptyElement) {
        append("/>");
    }
    pendingTag_ = PendingTag::None;
}

void XmlStreamWriter::requirePendingTag() const {
    if (pendingTag_ == PendingTag::None) {
        throw XmlStreamWriterException("Kann Attribut nicht schreiben, weil kein aktuelles Element vorhanden ist");
    }
}

std::string XmlStreamWriter::qualifiedName(std::string_view uri, std::string_view name) const {
    // Also holds for an empty URI while no default namespace is set, which gives the plain name.
    if (uri == defaultNamespace_) {
        return std::string(name);
    }
    const auto binding = prefixByUri_.find(uri);
    // An empty prefix counts as unbound, as it would lead to a name that starts with a colon.
    if (binding == prefixByUri_.end() || binding->second.empty()) {
        throw XmlStreamWriterException("Namensraum nicht gefunden");
    }
    return prefixed(binding->second, name);
}

}  // namespace kalvo::util::xml
