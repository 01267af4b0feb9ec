#pragma once

#include <array>
#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <xercesc/sax2/Attributes.hpp>

#include "comp/kalvozub2/logging/progress_reporter.h"
#include "comp/kalvozub2/model/zub_erkl_daten.h"
#include "plugin/declaration/elements.h"
#include "plugin/declaration/identifier_pool.h"
#include "plugin/declaration/number_text.h"
#include "util/xml/safe_parser.h"

namespace kalvo::zub2 {

/// Ends the reading of a declaration.
class ReaderException : public std::exception {
public:
    ReaderException(HostResultCode code, std::string text) : code_(code), text_(std::move(text)) {}

    HostResultCode code() const { return code_; }
    const char* what() const noexcept override { return text_.c_str(); }

private:
    HostResultCode code_;
    std::string text_;
};

/// Reads one declaration document into a `ZUBErklDaten`: the envelope and the headers, which both forms share; a
/// derived class reads the field part. It keeps no stack: "inside X" means started while an X is open, at any depth.
/// What it does not know it ignores, inside the Nutzdatenblock with a warning.
class ErklHandler : public util::xml::SafeHandler {
public:
    ErklHandler(ZUBErklDaten& target, const IMetaDatenartVZApp& meta, const ProgressReporter& progress);

    /// Answers the part of `text` that holds the data block; empty unless a DatenTeil ended behind a Nutzdatenblock.
    /// Throws `ReaderException` for a document that cannot be read. Call it once.
    std::string_view read(std::string_view text);

    void startElement(const XMLCh* uri, const XMLCh* localName, const XMLCh* qualifiedName,
                      const xercesc::Attributes& attributes) final;
    void endElement(const XMLCh* uri, const XMLCh* localName, const XMLCh* qualifiedName) final;
    void characters(const XMLCh* text, XMLSize_t length) final;
    void error(const xercesc::SAXParseException& exception) final { fatalError(exception); }
    void fatalError(const xercesc::SAXParseException& exception) final;

protected:
    struct StartTag {
        Element element;
        std::u16string_view name;
        const xercesc::Attributes& attributes;
    };

    /// Where a start tag stands to the elements of one kind.
    enum class Place { Outside, Opens, Inside };
    enum class Occurs { Once, Repeatedly };

    /// The attribute texts that make up the field being read.
    struct FieldTexts {
        NumberText lfdNr;
        std::string nr;
        NumberText index;
        NumberText usb;
        std::string wert;
        std::string alias;
    };

    /// A start tag inside Jahressteuererklaerung and outside Vorsatz; false when the form has no word to say on it.
    virtual bool handleFeldElemente(const StartTag& tag) = 0;

    /// Forgets the field texts that last only as long as `element`, which has just ended.
    virtual void leave(Element element) = 0;

    virtual bool acceptsTeleNummer() const = 0;

    /// Opens `kind` when the tag starts one; fails when it is nested in another, or is a second that may occur once.
    Place checkElement(const StartTag& tag, Element kind, Occurs occurs);

    /// Lets `kind` occur once more.
    void resetCount(Element kind) { state(kind).count = 0; }

    /// Fails for an attribute of Feld that is missing.
    void requireFeldAttribute(const XMLCh* value, std::string_view name) const;

    template <class... Parts>
    void warn(const Parts&... parts) const {
        if (isLogged(LogLevel::Warning)) {
            logWarning(position(), parts...);
        }
    }

    /// `place` is put between the element's name and "wird ignoriert".
    void warnUnknownElement(const StartTag& tag, std::string_view place) const;
    void warnUnknownAttribute(std::string_view attribute, std::string_view element) const;

    FieldTexts& feld() { return feld_; }

private:
    struct ElementState {
        bool open = false;
        std::size_t count = 0;
    };

    ElementState& state(Element kind) { return states_[static_cast<std::size_t>(kind)]; }
    bool isOpen(Element kind) const { return states_[static_cast<std::size_t>(kind)].open; }

    void handleNutzdatenblock(const StartTag& tag);
    bool handleNutzdatenHeader(const StartTag& tag);
    void handleHeaderChild(const StartTag& tag);
    bool handleNutzdaten(const StartTag& tag);
    void handleJahressteuererklaerung(const StartTag& tag);
    bool handleVorsatz(const StartTag& tag);
    void handleVorsatzChild(const StartTag& tag);

    void checkNoAttributes(const StartTag& tag) const;
    void readSoleAttribute(const StartTag& tag, std::u16string_view name, std::string_view element, TextSetter setter);
    void readVorsatzAttributes(const StartTag& tag);
    void readRueckuebermittlungAttributes(const StartTag& tag);
    void storeAttribute(TextSetter setter, const XMLCh* value);

    /// The open element whose children's texts are stored; `Other` when there is none.
    Element textParent() const;
    void storeText(std::u16string_view name);
    void storeTeleNummer();

    void storeFeld();
    Index readIndex(const NumberText& attribute, std::string_view label) const;
    std::optional<Index> readSubArea() const;
    const ZUBIdentifier::SharedName& readFieldName();

    std::string position() const;
    [[noreturn]] void failRepeated(const StartTag& tag) const;
    [[noreturn]] void fail(const std::string& text, HostResultCode code = HostResultCode::DeclarationUnreadable) const;

    ZUBErklDaten& target_;
    const ProgressReporter& progress_;
    IdentifierPool identifiers_;
    std::array<ElementState, elementCount> states_{};
    FieldTexts feld_;
    std::string characters_;  ///< Since the last tag.
    std::size_t lastStartOffset_ = 0;
    std::size_t lastEndOffset_ = 0;
    std::optional<std::size_t> spanStart_;
    std::size_t spanEnd_ = 0;
    util::xml::SafeParser parser_{*this};
};

}  // namespace kalvo::zub2
