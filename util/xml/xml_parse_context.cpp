/*
 * Runs a resumable parse and tells a listener where elements and attributes lie in the source
 * text. `XmlParseContext::run` creates the handler on its first call, reads the prolog once and
 * then steps through the content until the listener is done. During a step the parser calls back
 * into the handler, which keeps the current path and a stack of open elements and derives spans
 * from the offsets before and after the step. Parser exceptions become an error that is kept for
 * later runs.
 */
#include "util/xml/xml_parse_context.h"

#include <algorithm>
#include <map>
#include <new>
#include <utility>
#include <vector>

#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>

#include "util/text/utf8.h"
#include "util/xml/safe_parser.h"
#include "util/xml/xml_encoding_handler.h"

namespace kalvo::util::xml {
namespace {

/// Removes the next attribute from the rest of a start tag and returns its value; an empty span when none is left.
ValueSpan takeAttributeValue(std::string_view& tag) {
    // No name holds a quote, so the first one opens the value.
    const std::size_t open = tag.find_first_of("\"'");
    // The value ends at the same kind of quote that opened it, so "'" may stand inside a value in
    // double quotes. The result without a pair of quotes is an empty span at the end of the tag,
    // and the tag stays unchanged.
    const std::size_t close = open == noPosition ? noPosition : tag.find(tag[open], open + 1);
    if (close == noPosition) {
        return tag.substr(tag.size());
    }
    const ValueSpan value = tag.substr(open + 1, close - open - 1);
    tag.remove_prefix(close + 1);
    return value;
}

// The general parser exception carries no position, so the text gives its code instead.
XmlParseError errorOf(const xercesc::XMLException& failure) {
    return {XmlErrorKind::ParserFailure,
            "Fehler beim Einlesen der XML-Daten. Code: " + std::to_string(failure.getCode()) + " Nachricht: \"" +
                toUtf8(failure.getMessage()) + '"'};
}

XmlParseError errorOf(const xercesc::SAXParseException& failure) {
    return {XmlErrorKind::Malformed,
            "Fehler beim Einlesen der XML-Daten in Zeile " + std::to_string(failure.getLineNumber()) + " Spalte " +
                std::to_string(failure.getColumnNumber()) + ". Nachricht: \"" + toUtf8(failure.getMessage()) + '"'};
}

}  // namespace

/// Drives the parser one step at a time, since only its offsets between the steps tell where a tag begins.
class XmlParseContext::XmlReaderHandler : public SafeHandler {
public:
    explicit XmlReaderHandler(std::string_view expectedEncoding) : encodingHandler_(expectedEncoding), parser_(*this) {
        // Makes the parser list "xmlns" declarations among the attributes. `reportAttributes`
        // pairs attributes and quoted values by order, so without this `id` in `<a xmlns:p="u"
        // id="7">` would receive "u".
        parser_.reader().setFeature(xercesc::XMLUni::fgSAX2CoreNameSpacePrefixes, true);
        parser_.reader().installAdvDocHandler(&encodingHandler_);
    }

    const XmlEncodingHandler& encodingHandler() const { return encodingHandler_; }

    void readProlog(std::string_view text, std::string_view encoding) {
        const std::u16string name = decodeCharacters(encoding);
        // Without an expected encoding the parser is given null, not an empty name. If this
        // throws, `moreToParse_` stays false and later runs take no step.
        moreToParse_ = parser_.parseFirst(text, "XML Document", name.empty() ? nullptr : name.c_str());
    }

    void readContent(std::string_view text, XmlListener& listener) {
        // Both are set anew on each run, because the listener belongs to the call and not to the
        // parse.
        text_ = text;
        listener_ = &listener;
        while (moreToParse_ && !listener.isDone()) {
            // The offset before the step is where the tag begins that the step may read; the
            // offset during the callback is where that tag ends.
            stepStart_ = parser_.sourceOffset();
            moreToParse_ = false;  // The parser cannot go on after an exception.
            moreToParse_ = parser_.parseNext();
        }
    }

    void startPrefixMapping(const XMLCh* prefix, const XMLCh* uri) override {
        // The parser reports the mappings of an element before its `startElement`, so they wait
        // here until that call takes them.
        nextNamespaces_[toUtf8(prefix)] = toUtf8(uri);
    }

    void startElement(const XMLCh* /*uri*/, const XMLCh* localName, const XMLCh* /*qualifiedName*/,
                      const xercesc::Attributes& attributes) override {
        std::string name = toUtf8(localName);
        // Counts at the parent, so it must run before the new level is pushed. A name not yet seen
        // starts at 0, so children a, b, a become a[1], b[1], a[2]. Only the local name counts,
        // whatever the prefix.
        const std::int32_t index = ++levels_.back().childCounts[name];
        path_.push(std::move(name), index, StepKind::Element);
        // The exchange leaves `nextNamespaces_` empty, or else the next element would inherit
        // these declarations.
        levels_.push_back({.tagStart = stepStart_,
                           .contentStart = parser_.sourceOffset(),
                           .namespaces = std::exchange(nextNamespaces_, {})});
        if (listener_->elementStarted(path_)) {
            reportAttributes(attributes, levels_.back());
        }
    }

    void endElement(const XMLCh* /*uri*/, const XMLCh* /*localName*/, const XMLCh* /*qualifiedName*/) override {
        const Level& element = levels_.back();
        // In `<a>x</a>` the start tag ends at 3 and the step for the end tag begins at 4, so the
        // content is [3, 4) and the markup [0, 8). An empty-element tag starts and ends in one
        // step: `stepStart_` then lies before `contentStart`, and the content is empty.
        listener_->elementEnded(path_, span(element.contentStart, stepStart_),
                                span(element.tagStart, parser_.sourceOffset()), element.namespaces);
        // `element` refers into `levels_`, and the listener needs the path with this element, so
        // both are popped only after the call.
        levels_.pop_back();
        path_.pop();
    }

private:
    /// An open element, or the document around them.
    struct Level {
        std::size_t tagStart = 0;
        std::size_t contentStart = 0;
        NamespaceMap namespaces{};
        std::map<std::string, std::int32_t> childCounts{};
    };

    void reportAttributes(const xercesc::Attributes& attributes, const Level& element) {
        std::string_view tag = span(element.tagStart, element.contentStart);
        // The attributes must come in the order of the tag, with those from the document type
        // last. Attributes are not counted, so their steps carry `anyIndex`.
        for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
            path_.push(toUtf8(attributes.getLocalName(i)), PathStep::anyIndex, StepKind::Attribute);
            listener_->attributeFound(path_, takeAttributeValue(tag), element.namespaces);
            path_.pop();
        }
    }

    /// Empty, at `start`, when `end` does not lie behind it.
    ValueSpan span(std::size_t start, std::size_t end) const {
        // `substr` throws for a start beyond the text, hence the limit; a length beyond it is cut
        // by `substr` itself.
        return text_.substr(std::min(start, text_.size()), end > start ? end - start : 0);
    }

    // Declared before `parser_`, which holds a pointer to it, and so destroyed after it.
    XmlEncodingHandler encodingHandler_;
    SafeParser parser_;
    bool moreToParse_ = false;
    std::string_view text_;
    XmlListener* listener_ = nullptr;
    std::size_t stepStart_ = 0;
    XmlPath path_;
    // The bottom level stands for the document and counts the root element, so `back()` is valid
    // there too.
    std::vector<Level> levels_{Level{}};
    NamespaceMap nextNamespaces_;
};

// Constructor and destructor are defined here because `unique_ptr` needs the complete
// `XmlReaderHandler` to delete it.
XmlParseContext::XmlParseContext() = default;

XmlParseContext::~XmlParseContext() = default;

XmlParseContext::Outcome XmlParseContext::run(std::string_view text, XmlListener& listener,
                                              std::string_view expectedEncoding) {
    // A failed construction leaves `handler_` null, so the next run would be the first again.
    const bool isFirstRun = handler_ == nullptr;
    if (isFirstRun) {
        handler_ = std::make_unique<XmlReaderHandler>(expectedEncoding);
    }
    try {
        if (isFirstRun) {
            handler_->readProlog(text, expectedEncoding);
        }
        handler_->readContent(text, listener);
    } catch (const xercesc::OutOfMemoryException&) {
        // Exhausted memory is passed on as an exception and not kept as an error of the document.
        throw std::bad_alloc();
    } catch (const xercesc::XMLException& failure) {
        error_ = errorOf(failure);
    } catch (const xercesc::SAXParseException& failure) {
        error_ = errorOf(failure);
    } catch (const WrongEncodingException& failure) {
        error_ = {XmlErrorKind::Encoding, failure.what()};
    }
    const XmlEncodingHandler& encoding = handler_->encodingHandler();
    // `error_` is copied, not moved, so that later runs report it again.
    return {error_, encoding.getDeclaredEncoding(), isFirstRun && encoding.isDeclared()};
}

}  // namespace kalvo::util::xml
