/*
 * Reads a template into a tree of `XmlElement` values and offers lookups on it. The parser's
 * events drive `TreeBuilder`, which `parseXml` then empties into the returned root. Parser errors
 * and failed mandatory lookups both surface as `EngineError`, with a German message that names the
 * element or, where known, the line.
 */
#include "host/engine/xml_element.h"

#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/util/XMLException.hpp>

#include "host/engine/engine_error.h"
#include "util/text/utf8.h"
#include "util/xml/safe_parser.h"

namespace kalvo::host::engine {
namespace {

// Reading and laying out a template recurse as deeply as its elements are nested.
constexpr std::size_t maxDepth = 64;

// Keeps the path from `document_`, an artificial parent of the root, down to the innermost open
// element. The pointers stay valid because only the innermost element gets new children: when its
// vector reallocates, the children that move are already closed.
class TreeBuilder final : public util::xml::SafeHandler {
public:
    void startElement(const XMLCh* /*uri*/, const XMLCh* name, const XMLCh* /*qualifiedName*/,
                      const xercesc::Attributes& attributes) override {
        // `document_` counts too, so the size equals the depth of the element now starting: level
        // 64 is accepted and level 65 throws.
        if (open_.size() > maxDepth) {
            throw EngineError("Die Elemente der Druckvorlage sind zu tief verschachtelt");
        }
        XmlElement& element = open_.back()->children.emplace_back();
        element.name = util::toUtf8(name);
        for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
            // Attributes are kept by local name without their prefix, so of two with the same
            // local name the last one wins.
            element.attributes[util::toUtf8(attributes.getLocalName(i))] = util::toUtf8(attributes.getValue(i));
        }
        open_.push_back(&element);
    }

    void endElement(const XMLCh* /*uri*/, const XMLCh* /*name*/, const XMLCh* /*qualifiedName*/) override {
        open_.pop_back();
    }

    void characters(const XMLCh* text, XMLSize_t length) override {
        // A parser may deliver one text in several pieces, so each is appended.
        util::appendUtf8(open_.back()->text, {text, length});
    }

    XmlElement takeRoot() { return std::move(document_.children.at(0)); }

private:
    XmlElement document_;
    std::vector<XmlElement*> open_{&document_};
};

}  // namespace

const std::string* XmlElement::find(std::string_view attribute) const {
    const auto found = attributes.find(attribute);
    return found == attributes.end() ? nullptr : &found->second;
}

const std::string& XmlElement::get(std::string_view attribute) const {
    const auto* value = find(attribute);
    if (value == nullptr) {
        throw EngineError("Dem Element " + name + " fehlt das Attribut " + std::string(attribute));
    }
    return *value;
}

bool XmlElement::has(std::string_view attribute, std::string_view value) const {
    const auto* found = find(attribute);
    return found != nullptr && *found == value;
}

std::vector<const XmlElement*> XmlElement::childrenNamed(std::string_view childName) const {
    // The pointers lead into `children` and hold only as long as that vector is left unchanged.
    std::vector<const XmlElement*> found;
    for (const XmlElement& candidate : children) {
        if (candidate.name == childName) {
            found.push_back(&candidate);
        }
    }
    return found;
}

const XmlElement& XmlElement::child(std::string_view childName) const {
    const auto found = childrenNamed(childName);
    if (found.empty()) {
        throw EngineError("Dem Element " + name + " fehlt das Element " + std::string(childName));
    }
    return *found.front();
}

XmlElement parseXml(const std::string& document) {
    const std::string unreadable = "Die Druckvorlage ist kein lesbares XML";
    TreeBuilder builder;
    try {
        util::xml::SafeParser(builder).parse(document, "Druckvorlage");
    } catch (const xercesc::SAXParseException& error) {
        // Xerces does not derive its SAX exceptions from `XMLException`, so both need a handler;
        // only this one knows the line.
        throw EngineError(unreadable + " (Zeile " + std::to_string(error.getLineNumber()) +
                          "): " + util::toUtf8(error.getMessage()));
    } catch (const xercesc::XMLException& error) {
        throw EngineError(unreadable + ": " + util::toUtf8(error.getMessage()));
    }
    return builder.takeRoot();
}

}  // namespace kalvo::host::engine
