/*
 * Gives the callbacks of the Xerces `XMLDocumentHandler` empty bodies, so that a derived class
 * such as `ParserGuard` overrides just those it needs.
 */
#pragma once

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
    // The first of the two trailing flags tells that the element is empty. `ParserGuard` then
    // pushes no depth, because no `endElement` follows that could pop it.
    void startElement(const xercesc::XMLElementDecl&, unsigned, const XMLCh*,
                      const xercesc::RefVectorOf<xercesc::XMLAttr>&, XMLSize_t, bool, bool) override {}
    void startEntityReference(const xercesc::XMLEntityDecl&) override {}
    void XMLDecl(const XMLCh*, const XMLCh*, const XMLCh*, const XMLCh*) override {}
};

}  // namespace kalvo::util::xml
