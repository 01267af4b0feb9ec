#include "util/xml/safe_parser.h"

#include <algorithm>

#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "util/xml/abstract_xml_document_handler.h"

namespace kalvo::util::xml {
namespace {

/// The parser's offsets begin behind the byte order mark.
std::size_t byteOrderMarkLength(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) {
        return 3;
    }
    return text.starts_with("\xFE\xFF") || text.starts_with("\xFF\xFE") ? 2 : 0;
}

}  // namespace

void SafeHandler::internalEntityDecl(const XMLCh* name, const XMLCh* /*value*/) {
    refuseEntity(name);
}

void SafeHandler::externalEntityDecl(const XMLCh* name, const XMLCh* /*publicId*/, const XMLCh* /*systemId*/) {
    refuseEntity(name);
}

void SafeHandler::unparsedEntityDecl(const XMLCh* name, const XMLCh* /*publicId*/, const XMLCh* /*systemId*/,
                                     const XMLCh* /*notation*/) {
    refuseEntity(name);
}

// Refusing the declaration stops more than a limit on expansions would: the parser does not count those in the
// default value of an attribute.
void SafeHandler::refuseEntity(const XMLCh* name) {
    refuse(std::u16string(u"Entity-Deklarationen sind nicht erlaubt: ") + name);
}

void SafeHandler::refuse(const std::u16string& message) {
    const xercesc::SAXParseException error(message.c_str(), *locator_);
    fatalError(error);
    throw error;
}

class SafeParser::DepthGuard : public AbstractXmlDocumentHandler {
public:
    explicit DepthGuard(SafeHandler& handler) : handler_(handler) {}

    void startDocument() override { depth_ = 0; }

    void startElement(const xercesc::XMLElementDecl&, unsigned, const XMLCh*,
                      const xercesc::RefVectorOf<xercesc::XMLAttr>&, XMLSize_t, bool isEmpty, bool) override {
        if (depth_ == maxDepth) {
            handler_.refuse(u"Die Elemente sind zu tief verschachtelt");
        }
        depth_ += isEmpty ? 0 : 1;
    }

    void endElement(const xercesc::XMLElementDecl&, unsigned, bool, const XMLCh*) override { --depth_; }

private:
    SafeHandler& handler_;
    std::size_t depth_ = 0;
};

SafeParser::SafeParser(SafeHandler& handler)
    : depthGuard_(std::make_unique<DepthGuard>(handler)), reader_(xercesc::XMLReaderFactory::createXMLReader()) {
    using xercesc::XMLUni;
    reader_->setFeature(XMLUni::fgXercesCalculateSrcOfs, true);
    reader_->setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
    reader_->setFeature(XMLUni::fgSAX2CoreValidation, false);
    reader_->setFeature(XMLUni::fgXercesSchema, false);
    reader_->setFeature(XMLUni::fgXercesLoadSchema, false);
    reader_->setFeature(XMLUni::fgXercesLoadExternalDTD, false);
    reader_->setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
    // With a limit, long character data would be delivered in pieces of a fixed number of code units.
    reader_->setInputBufferSize(0);

    reader_->setContentHandler(&handler);
    reader_->setErrorHandler(&handler);
    reader_->setDeclarationHandler(&handler);
    reader_->setDTDHandler(&handler);
    reader_->installAdvDocHandler(depthGuard_.get());
}

SafeParser::~SafeParser() = default;

void SafeParser::parse(std::string_view text, const char* systemId) {
    reader_->parse(open(text, systemId));
}

bool SafeParser::parseFirst(std::string_view text, const char* systemId, const XMLCh* encoding) {
    xercesc::InputSource& input = open(text, systemId);
    if (encoding != nullptr) {
        input.setEncoding(encoding);
    }
    return reader_->parseFirst(input, scanToken_);
}

bool SafeParser::parseNext() {
    return reader_->parseNext(scanToken_);
}

std::size_t SafeParser::sourceOffset() const {
    return std::min(markLength_ + static_cast<std::size_t>(reader_->getSrcOffset()), textLength_);
}

xercesc::InputSource& SafeParser::open(std::string_view text, const char* systemId) {
    textLength_ = text.size();
    markLength_ = byteOrderMarkLength(text);
    input_ = std::make_unique<xercesc::MemBufInputSource>(reinterpret_cast<const XMLByte*>(text.data()), text.size(),
                                                          systemId);
    input_->setCopyBufToStream(false);
    return *input_;
}

}  // namespace kalvo::util::xml
