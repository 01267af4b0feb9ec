#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kalvo::util::xml {

class XmlStreamWriterException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Writes one XML document, in document order, by appending to the caller's text. It escapes what the markup needs
/// and checks neither names nor characters. The tag of a start or empty element stays open for attributes until
/// something else is written. The operations ending in NS throw `XmlStreamWriterException` for a URI that is neither
/// the default namespace nor bound with `setPrefix`; the forms that take a prefix ignore their URI.
class XmlStreamWriter {
public:
    /// `output` must outlive the writer. `encoding` is only named in the XML declaration; nothing is converted.
    /// With `indent`, tags begin on a new line (CR LF), behind one tab for each open element.
    XmlStreamWriter(std::string* output, std::string_view encoding, bool indent);

    /// The default namespace is declared on the first element, unless it is marked as written before.
    void setDefaultNamespace(std::string_view uri) { defaultNamespace_ = uri; }
    void setDefaultNamespaceWritten(bool written) { defaultNamespaceWritten_ = written; }

    /// Binds a URI for the NS operations. Declaring it is left to `writeNamespace`.
    void setPrefix(std::string_view prefix, std::string_view uri);

    void writeStartDocument(std::string_view version = "1.0");
    void writeStartDocument(std::string_view encoding, std::string_view version);

    /// Ends all open elements.
    void writeEndDocument();

    void writeStartElement(std::string_view name);
    void writeStartElement(std::string_view prefix, std::string_view name, std::string_view uri);
    void writeStartElementNS(std::string_view uri, std::string_view name);

    /// Always writes a separate end tag. Throws `XmlStreamWriterException` when no element is open.
    void writeEndElement();

    void writeEmptyElement(std::string_view name);
    void writeEmptyElement(std::string_view prefix, std::string_view uri, std::string_view name);
    void writeEmptyElementNS(std::string_view uri, std::string_view name);

    /// An element that holds only `text`; an empty element for an empty text.
    void writeTextElement(std::string_view name, std::string_view text);
    void writeTextElementNS(std::string_view uri, std::string_view name, std::string_view text);

    /// The same, but nothing for an empty text.
    void writeOptionalTextElement(std::string_view name, std::string_view text);
    void writeOptionalTextElementNS(std::string_view uri, std::string_view name, std::string_view text);

    /// These add to the open tag, and throw `XmlStreamWriterException` when there is none.
    void writeAttribute(std::string_view name, std::string_view value);
    void writeAttribute(std::string_view prefix, std::string_view uri, std::string_view name, std::string_view value);
    void writeAttributeNS(std::string_view uri, std::string_view name, std::string_view value);
    void writeNamespace(std::string_view prefix, std::string_view uri);
    void writeDefaultNamespace(std::string_view uri);

    void writeCharacters(std::string_view text);
    void writeCDATA(std::string_view text);
    void writeComment(std::string_view text);
    void writeProcessingInstruction(std::string_view target);
    void writeProcessingInstruction(std::string_view target, std::string_view data);
    void writeDTD(std::string_view text);
    void writeRaw(std::string_view text);

private:
    enum class PendingTag { None, EmptyElement, StartElement };
    enum class Escaping { CharacterData, AttributeValue };

    template <typename... Pieces>
    void append(const Pieces&... pieces);
    void appendEscaped(std::string_view text, Escaping escaping);
    void startLine();
    void openTag(std::string_view name, PendingTag kind);
    void closePendingTag();
    void requirePendingTag() const;
    std::string qualifiedName(std::string_view uri, std::string_view name) const;

    std::string* output_;
    std::string encoding_;
    bool indent_;
    std::vector<std::string> openElements_;
    std::map<std::string, std::string, std::less<>> prefixByUri_;
    std::string defaultNamespace_;
    bool defaultNamespaceWritten_ = false;
    PendingTag pendingTag_ = PendingTag::None;
    bool hasWritten_ = false;
    bool hasChildElement_ = false;
};

}  // namespace kalvo::util::xml
