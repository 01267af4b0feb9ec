#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include <xercesc/sax/InputSource.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>

#include "util/xml/abstract_xml_document_handler.h"
#include "util/xml/parser_memory.h"

namespace kalvo::util::xml {

class SafeHandler;

/// The part of `SafeParser` that refuses hostile documents: those that declare an entity, and those that would make
/// the parser's time grow with the square of their size. Real documents stay far below every limit.
class ParserGuard final : public AbstractXmlDocumentHandler, public xercesc::DefaultHandler {
public:
    /// For each name, the parser searches all open elements and their namespace declarations, which are attributes.
    static constexpr std::size_t maxDepth = 1000;
    static constexpr std::size_t maxOpenAttributes = 500;

    /// For each element, it goes through the attributes that the document type declares and copies their defaults.
    /// The length is that of all their names and defaults together.
    static constexpr std::size_t maxDeclaredAttributes = 100;
    static constexpr std::size_t maxDeclaredLength = 2000;

    /// It keeps every different name, prefix and URI in a table whose hash values are easily made to collide, and
    /// reads a tag or a declaration of any length before it calls a handler. Only its memory shows that in time: a
    /// name takes a few blocks, while the mere length of a document takes none.
    static constexpr std::size_t maxMemoryBlocks = 10'000;

    /// Refusals and the parser's own errors go to `handler`.
    explicit ParserGuard(SafeHandler& handler) : handler_(handler) {}

    /// The memory that the parser has to be made with.
    ParserMemory& memory() { return memory_; }

    /// Begins a document. The guard and the text, which is not copied, must outlive the input.
    std::unique_ptr<xercesc::InputSource> open(std::string_view text, const char* systemId);

    using DefaultHandler::endElement;
    using DefaultHandler::startElement;
    void startElement(const xercesc::XMLElementDecl&, unsigned, const XMLCh*,
                      const xercesc::RefVectorOf<xercesc::XMLAttr>&, XMLSize_t attributeCount, bool isEmpty,
                      bool) override;
    void endElement(const xercesc::XMLElementDecl&, unsigned, bool, const XMLCh*) override;

    void attributeDecl(const XMLCh*, const XMLCh* name, const XMLCh*, const XMLCh*, const XMLCh* value) override;
    void internalEntityDecl(const XMLCh* name, const XMLCh*) override { refuseEntity(name); }
    void externalEntityDecl(const XMLCh* name, const XMLCh*, const XMLCh*) override { refuseEntity(name); }
    void unparsedEntityDecl(const XMLCh* name, const XMLCh*, const XMLCh*, const XMLCh*) override {
        refuseEntity(name);
    }

    void warning(const xercesc::SAXParseException& report) override;
    void error(const xercesc::SAXParseException& report) override;
    void fatalError(const xercesc::SAXParseException& report) override;

private:
    class Input;

    /// What the present document has used.
    struct Usage {
        std::vector<std::size_t> openAttributes{0};  ///< The sum at each depth, the document's own level first.
        std::size_t declaredAttributes = 0;
        std::size_t declaredLength = 0;
        std::size_t blocksAtStart = 0;
    };

    void checkMemory();
    [[noreturn]] void refuseEntity(const XMLCh* name);

    SafeHandler& handler_;
    ParserMemory memory_;
    Usage used_;
};

}  // namespace kalvo::util::xml
