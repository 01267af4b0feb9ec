#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include <xercesc/framework/XMLPScanToken.hpp>
#include <xercesc/sax/InputSource.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>

namespace kalvo::util::xml {

class ParserGuard;

/// The base of every SAX handler. Unless overridden, `fatalError` throws its `SAXParseException`.
class SafeHandler : public xercesc::DefaultHandler {
public:
    void setDocumentLocator(const xercesc::Locator* locator) final { locator_ = locator; }

    /// Reports a parse error at the present place, and throws it unless `fatalError` throws something else.
    [[noreturn]] void refuse(const std::u16string& message);

protected:
    /// The parser's line and column; null before the parse.
    const xercesc::Locator* locator() const { return locator_; }

private:
    const xercesc::Locator* locator_ = nullptr;
};

/// The parser for all XML that comes from outside. It resolves namespaces, does not validate, and reads nothing but
/// the given text: no external DTD, no schema, no entity. Character data are never cut inside a surrogate pair.
/// An entity declaration, or a document beyond the limits of `ParserGuard`, goes to `fatalError` like any other parse
/// error, and ends the parse. The host must have initialised Xerces. A parser serves one thread.
class SafeParser {
public:
    /// The handler receives all content and errors, and must live as long as the parser is used.
    explicit SafeParser(SafeHandler& handler);
    ~SafeParser();

    /// Parses the whole text, without copying it. `systemId` names it in the parser's messages.
    void parse(std::string_view text, const char* systemId);

    /// Begins a parse in steps by reading the prolog; the text must stay alive until the last step. An `encoding`
    /// overrides the document's own. Both return whether there is more to read.
    bool parseFirst(std::string_view text, const char* systemId, const XMLCh* encoding = nullptr);
    bool parseNext();

    /// How many bytes of the text have been read, a byte order mark included; never more than its length.
    /// May be asked in the handler's callbacks, and between steps while there is more to read.
    std::size_t sourceOffset() const;

    /// For further features and handlers.
    xercesc::SAX2XMLReader& reader() { return *reader_; }

private:
    xercesc::InputSource& open(std::string_view text, const char* systemId);

    std::unique_ptr<ParserGuard> guard_;
    std::unique_ptr<xercesc::InputSource> input_;
    std::unique_ptr<xercesc::SAX2XMLReader> reader_;
    xercesc::XMLPScanToken scanToken_;
    std::size_t textLength_ = 0;
    std::size_t markLength_ = 0;
};

}  // namespace kalvo::util::xml
