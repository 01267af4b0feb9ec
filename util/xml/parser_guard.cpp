#include "util/xml/parser_guard.h"

#include <string>

#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/util/BinMemInputStream.hpp>
#include <xercesc/util/XMLString.hpp>

#include "util/xml/safe_parser.h"

namespace kalvo::util::xml {
namespace {

/// The parser's reports and all their copies lie in the guard's memory. This one may be thrown past the guard's end.
xercesc::SAXParseException detached(const xercesc::SAXParseException& report) {
    return {report.getMessage(), report.getPublicId(), report.getSystemId(), report.getLineNumber(),
            report.getColumnNumber()};
}

}  // namespace

/// Has the memory checked whenever the parser refills its buffer. It is prepared for an exception there, as it is not
/// in every allocation.
class ParserGuard::Input : public xercesc::InputSource {
public:
    Input(ParserGuard& guard, std::string_view text, const char* systemId)
        : InputSource(systemId), guard_(guard), text_(text) {}

    xercesc::BinInputStream* makeStream() const override { return new Stream(guard_, text_); }

private:
    class Stream : public xercesc::BinMemInputStream {
    public:
        Stream(ParserGuard& guard, std::string_view text)
            : BinMemInputStream(reinterpret_cast<const XMLByte*>(text.data()), text.size(), BufOpt_Reference),
              guard_(guard) {}

        XMLSize_t readBytes(XMLByte* target, XMLSize_t capacity) override {
            guard_.checkMemory();
            return BinMemInputStream::readBytes(target, capacity);
        }

    private:
        ParserGuard& guard_;
    };

    ParserGuard& guard_;
    std::string_view text_;
};

std::unique_ptr<xercesc::InputSource> ParserGuard::open(std::string_view text, const char* systemId) {
    used_ = {.blocksAtStart = memory_.blockCount()};
    return std::make_unique<Input>(*this, text, systemId);
}

void ParserGuard::startElement(const xercesc::XMLElementDecl&, unsigned, const XMLCh*,
                               const xercesc::RefVectorOf<xercesc::XMLAttr>&, XMLSize_t attributeCount, bool isEmpty,
                               bool) {
    if (used_.openAttributes.size() > maxDepth) {
        handler_.refuse(u"Die Elemente sind zu tief verschachtelt");
    }
    const std::size_t openAttributes = used_.openAttributes.back() + attributeCount;
    if (openAttributes > maxOpenAttributes) {
        handler_.refuse(u"Die offenen Elemente haben zu viele Attribute");
    }
    if (!isEmpty) {
        used_.openAttributes.push_back(openAttributes);
    }
}

void ParserGuard::endElement(const xercesc::XMLElementDecl&, unsigned, bool, const XMLCh*) {
    used_.openAttributes.pop_back();
}

void ParserGuard::attributeDecl(const XMLCh*, const XMLCh* name, const XMLCh*, const XMLCh*, const XMLCh* value) {
    ++used_.declaredAttributes;
    used_.declaredLength += xercesc::XMLString::stringLen(name) + xercesc::XMLString::stringLen(value);
    if (used_.declaredAttributes > maxDeclaredAttributes || used_.declaredLength > maxDeclaredLength) {
        handler_.refuse(u"Die Attribut-Deklarationen sind zu umfangreich");
    }
}

void ParserGuard::warning(const xercesc::SAXParseException& report) {
    handler_.warning(detached(report));
}

void ParserGuard::error(const xercesc::SAXParseException& report) {
    handler_.error(detached(report));
}

void ParserGuard::fatalError(const xercesc::SAXParseException& report) {
    handler_.fatalError(detached(report));
}

void ParserGuard::checkMemory() {
    if (memory_.blockCount() > used_.blocksAtStart + maxMemoryBlocks) {
        handler_.refuse(u"Das Dokument enthaelt zu viele Namen");
    }
}

// Refusing the declaration stops more than a limit on expansions would: the parser does not count those in the
// default value of an attribute.
void ParserGuard::refuseEntity(const XMLCh* name) {
    handler_.refuse(std::u16string(u"Entity-Deklarationen sind nicht erlaubt: ") + name);
}

}  // namespace kalvo::util::xml
