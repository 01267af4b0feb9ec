#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <xercesc/framework/XMLDocumentHandler.hpp>

namespace kalvo::util::xml {

/// The parser's low-level document handler, with every operation doing nothing.
class AbstractXmlDocumentHandler : public xercesc::XMLDocumentHandler {
public:
    void docCharacters(const XMLCh*, XMLSize_t, bool) override {}
    void docComment(const XMLCh*) override {}
    void docPI(const XMLCh*, const XMLCh*) override {}
    void endDocument() override {}
    void endElement(const xercesc::XMLElementDecl&, unsigned, bool, const XMLCh*) override {}
    void endEntityReference(const xercesc::XMLEntityDecl&) override {}
    void ignorableWhitespace(const XMLCh*, XMLSize_t, bool) override {}
    void resetDocument() override {}
    void startDocument() override {}
    void startElement(const xercesc::XMLElementDecl&, unsigned, const XMLCh*,
                      const xercesc::RefVectorOf<xercesc::XMLAttr>&, XMLSize_t, bool, bool) override {}
    void startEntityReference(const xercesc::XMLEntityDecl&) override {}
    void XMLDecl(const XMLCh*, const XMLCh*, const XMLCh*, const XMLCh*) override {}
};

class WrongEncodingException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Checks the encoding that a document's XML declaration names.
class XmlEncodingHandler : public AbstractXmlDocumentHandler {
public:
    /// With an empty `expectedEncoding` nothing is checked.
    explicit XmlEncodingHandler(std::string_view expectedEncoding) : expectedEncoding_(expectedEncoding) {}

    /// Throws `WrongEncodingException` when the two names differ in more than case and surrounding whitespace.
    void XMLDecl(const XMLCh* version, const XMLCh* encoding, const XMLCh* standalone,
                 const XMLCh* actualEncoding) override;

    /// The name that was checked, as the document writes it; "UTF-8" when none was.
    const std::string& getDeclaredEncoding() const { return declaredEncoding_; }

    /// Whether the declaration named an encoding, checked or not.
    bool isDeclared() const { return declared_; }

private:
    std::string expectedEncoding_;
    std::string declaredEncoding_ = "UTF-8";
    bool declared_ = false;
};

}  // namespace kalvo::util::xml
