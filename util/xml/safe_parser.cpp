/*
 * Sets up a namespace-aware SAX2 reader whose memory, errors and declarations pass through a
 * `ParserGuard`, while content goes straight to the caller's handler. Both ways of parsing go
 * through `open`, which measures the text and makes the guard count afresh. A refusal by the guard
 * arrives at `SafeHandler::refuse`, whose exception ends the parse.
 */
#include "util/xml/safe_parser.h"

#include <algorithm>

#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "util/xml/parser_guard.h"

namespace kalvo::util::xml {
namespace {

/// The parser's offsets begin behind the byte order mark. That of UTF-32 LE begins with that of UTF-16 LE.
std::size_t byteOrderMarkLength(std::string_view text) {
    using namespace std::string_view_literals;
    for (const std::string_view mark :
         {"\0\0\xFE\xFF"sv, "\xFF\xFE\0\0"sv, "\xEF\xBB\xBF"sv, "\xFE\xFF"sv, "\xFF\xFE"sv}) {
        if (text.starts_with(mark)) {
            return mark.size();
        }
    }
    return 0;
}

}  // namespace

void SafeHandler::refuse(const std::u16string& message) {
    // Dereferences the locator, so a parse must have begun.
    const xercesc::SAXParseException error(message.c_str(), *locator_);
    fatalError(error);
    // Reached only when an overridden `fatalError` returns; it keeps the promise of
    // `[[noreturn]]`.
    throw error;
}

// The guard is made first because the reader allocates from its memory. The order of the members
// also destroys the reader before the guard.
SafeParser::SafeParser(SafeHandler& handler)
    : guard_(std::make_unique<ParserGuard>(handler)),
      reader_(xercesc::XMLReaderFactory::createXMLReader(&guard_->memory())) {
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
    reader_->setErrorHandler(guard_.get());
    reader_->setDeclarationHandler(guard_.get());
    reader_->setDTDHandler(guard_.get());
    reader_->installAdvDocHandler(guard_.get());
}

// Defined here because `ParserGuard` is an incomplete type in the header.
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
    // With a UTF-8 mark and 5 bytes read behind it, this gives 3 + 5 = 8, capped at the length of
    // the text.
    return std::min(markLength_ + static_cast<std::size_t>(reader_->getSrcOffset()), textLength_);
}

xercesc::InputSource& SafeParser::open(std::string_view text, const char* systemId) {
    textLength_ = text.size();
    markLength_ = byteOrderMarkLength(text);
    // Kept in a member, since `parseNext` still reads from it after `parseFirst` has returned.
    input_ = guard_->open(text, systemId);
    return *input_;
}

}  // namespace kalvo::util::xml
