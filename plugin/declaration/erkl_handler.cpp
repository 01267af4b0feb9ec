/*
 * Fills a ZUBErklDaten from the events of a SAX parser and notes which part of the source text
 * holds the data. A start tag passes down a chain of handle functions, one per level, which ask
 * checkElement whether their own element opens, is already open or is closed. Text gathers in
 * characters_ and is stored at the end tag. Unknown parts cause a warning and reading goes on,
 * while structural errors end it with a ReaderException. The open flags and counts per element
 * carry the state from one event to the next.
 */
#include "plugin/declaration/erkl_handler.h"

#include <xercesc/sax/Locator.hpp>
#include <xercesc/sax/SAXParseException.hpp>

#include "plugin/declaration/attributes.h"
#include "util/text/utf8.h"

namespace kalvo::zub2 {
namespace {

using util::toUtf8;

// Has no row in the table of text elements, because whether it may be stored depends on
// acceptsTeleNummer().
constexpr std::u16string_view teleNummerElement = u"TeleNummer";
constexpr std::size_t fieldsPerProgressReport = 128;

/// An unreadable sub-area as its findings quote it. Each field inside keeps a copy, so a long one would multiply: it
/// keeps its first 64 bytes, or the whole characters among them, and an ellipsis shows the cut.
std::string quotable(const std::string& usb) {
    constexpr std::size_t mostBytes = 64;
    if (usb.size() <= mostBytes) {
        return usb;
    }
    // Looks at the first byte that would be cut off. If a two-byte character fills bytes 63 and
    // 64, byte 64 is a continuation byte, so the cut moves back to 63 and the whole character is
    // dropped.
    std::size_t end = mostBytes;
    while (end > 0 && util::isContinuationByte(usb[end])) {
        --end;
    }
    return usb.substr(0, end) + "…";
}

}  // namespace

ErklHandler::ErklHandler(ZUBErklDaten& target, const IMetaDatenartVZApp& meta, const ProgressReporter& progress)
    : target_(target), progress_(progress), identifiers_(meta) {}

// Returns a view into the given text and not a copy, so that text must outlive the result.
std::string_view ErklHandler::read(std::string_view text) {
    parser_.parse(text, "ZDS (in memory)");
    // Without a Nutzdatenblock the start is unset, and without the end of a DatenTeil no end is
    // noted. A missing start, a reversed pair or an end beyond the text gives an empty view at the
    // start of the text.
    const bool hasSpan = spanStart_ && *spanStart_ <= spanEnd_ && spanEnd_ <= text.size();
    return hasSpan ? text.substr(*spanStart_, spanEnd_ - *spanStart_) : text.substr(0, 0);
}

void ErklHandler::startElement(const XMLCh* /*uri*/, const XMLCh* localName, const XMLCh* /*qualifiedName*/,
                               const xercesc::Attributes& attributes) {
    // Stores the current offset for the next start tag and yields the one noted at the tag before.
    // With offsets 100 and then 180 at a Nutzdatenblock, the span starts at 100. The exchange must
    // therefore run for every start tag.
    const std::size_t previousOffset = std::exchange(lastStartOffset_, parser_.sourceOffset());
    const std::u16string_view name = localName;
    const StartTag tag{elementNamed(name), name, attributes};
    // Drops what stood before this tag, such as white space between elements, so that it does not
    // end up in the next value.
    characters_.clear();
    if (tag.element == Element::Nutzdatenblock) {
        spanStart_ = previousOffset;
    }
    // The outermost level is the single entry to the chain. A tag outside any Nutzdatenblock comes
    // back as Outside there and is passed over without a warning.
    handleNutzdatenblock(tag);
}

void ErklHandler::endElement(const XMLCh* /*uri*/, const XMLCh* localName, const XMLCh* /*qualifiedName*/) {
    // Works like the start offsets: the span ends at the offset noted for the end tag before that
    // of DatenTeil.
    const std::size_t previousOffset = std::exchange(lastEndOffset_, parser_.sourceOffset());
    const std::u16string_view name = localName;
    const Element element = elementNamed(name);
    if (element == Element::Feld) {
        // Also for a Feld in the wrong place: having no lfdNr, it fails here rather than get lost.
        storeFeld();
    } else if (element == Element::DatenTeil) {
        spanEnd_ = previousOffset;
    } else if (element == Element::Other) {
        storeText(name);
    }
    // Clears the flag but keeps the count, so a second Nutzdatenblock fails as a repeat even after
    // the first has closed.
    state(element).open = false;
    characters_.clear();
    leave(element);
}

// A SAX parser may deliver one text in several pieces, hence the appending. Where textParent gives
// Other, no text is stored, and none is gathered.
void ErklHandler::characters(const XMLCh* text, XMLSize_t length) {
    if (textParent() != Element::Other) {
        util::appendUtf8(characters_, {text, length});
    }
}

void ErklHandler::fatalError(const xercesc::SAXParseException& exception) {
    // Takes the position from the exception, which knows where the parser failed. Throwing here
    // also leaves parse, so read returns nothing for a malformed document.
    throw ReaderException(HostResultCode::DeclarationUnreadable,
                          joinParts("Zeile ", exception.getLineNumber(), " (Spalte ", exception.getColumnNumber(),
                                    ") : ", toUtf8(exception.getMessage())));
}

// Tells how the tag relates to one kind of element. For Vorsatz, its own tag gives Opens, a StNr
// after that gives Inside, and a tag before or after it gives Outside. Only Opens changes the
// state.
ErklHandler::Place ErklHandler::checkElement(const StartTag& tag, Element kind, Occurs occurs) {
    ElementState& current = state(kind);
    if (tag.element != kind) {
        return current.open ? Place::Inside : Place::Outside;
    }
    // Tested before the count, so an element nested in its own kind is reported as nested and not
    // as repeated.
    if (current.open) {
        fail("Element " + toUtf8(tag.name) + " darf nicht verschachtelt werden");
    }
    current.open = true;
    if (++current.count > 1 && occurs == Occurs::Once) {
        failRepeated(tag);
    }
    return Place::Opens;
}

// Does not return, since fail throws. The different result codes let the host tell repeated data
// blocks from other structural errors.
void ErklHandler::failRepeated(const StartTag& tag) const {
    if (tag.element == Element::Nutzdatenblock) {
        fail("Mehr als ein Nutzdatenblock gefunden. Sammeldaten sind bei dieser Datenart nicht erlaubt.",
             HostResultCode::TooManyDataBlocks);
    }
    fail("Zu Viele " + toUtf8(tag.name) + " Elemente gefunden",
         tag.element == Element::Nutzdaten ? HostResultCode::TooManyNutzdaten : HostResultCode::DeclarationUnreadable);
}

void ErklHandler::handleNutzdatenblock(const StartTag& tag) {
    const Place place = checkElement(tag, Element::Nutzdatenblock, Occurs::Once);
    if (place == Place::Opens) {
        checkNoAttributes(tag);
    } else if (place == Place::Inside && !handleNutzdatenHeader(tag) && !handleNutzdaten(tag)) {
        warnUnknownElement(tag, " in Nutzdatenblock");
    }
}

bool ErklHandler::handleNutzdatenHeader(const StartTag& tag) {
    const Place place = checkElement(tag, Element::NutzdatenHeader, Occurs::Once);
    if (place == Place::Opens) {
        readSoleAttribute(tag, u"version", "Nutzdatenheader", &ZUBDaten::setHeaderVersion);
    } else if (place == Place::Inside) {
        handleHeaderChild(tag);
    }
    // Also true for an unknown tag inside the header: handleHeaderChild has already warned about
    // it, and the caller must not do so again.
    return place != Place::Outside;
}

void ErklHandler::handleHeaderChild(const StartTag& tag) {
    if (tag.name == u"SigUser") {
        return;
    }
    // Taken out before the general checks because it may carry an id, which checkNoAttributes
    // would report as unknown.
    if (tag.name == u"Empfaenger") {
        readSoleAttribute(tag, u"id", "Empfaenger", &ZUBDaten::setEmpfaengerId);
        return;
    }
    const Place place = checkElement(tag, Element::Hersteller, Occurs::Once);
    // The innermost open element decides which names are known: ProduktName is accepted inside
    // Hersteller and unknown beside it.
    const Element parent = place == Place::Inside ? Element::Hersteller : Element::NutzdatenHeader;
    if (place == Place::Opens || tag.name == u"NutzdatenTicket" || findTextSetter(parent, tag.name) != nullptr) {
        checkNoAttributes(tag);
    } else if (place == Place::Inside) {
        warnUnknownElement(tag, " in Hersteller");
    } else if (tag.name == u"RC") {
        warn("Element RC soll nicht gesetzt werden - wird ignoriert");
    } else if (tag.name == u"Zusatz") {
        warn("Element Zusatz wird ignoriert");
    } else {
        warnUnknownElement(tag, " Nutzdatenheader");
    }
}

bool ErklHandler::handleNutzdaten(const StartTag& tag) {
    const Place place = checkElement(tag, Element::Nutzdaten, Occurs::Once);
    if (place == Place::Opens) {
        checkNoAttributes(tag);
    } else if (place == Place::Inside) {
        handleJahressteuererklaerung(tag);
    }
    return place != Place::Outside;
}

void ErklHandler::handleJahressteuererklaerung(const StartTag& tag) {
    const Place place = checkElement(tag, Element::Jahressteuererklaerung, Occurs::Once);
    if (place == Place::Opens) {
        readSoleAttribute(tag, u"version", "Jahressteuererklaerung", &ZUBErklDaten::setErklaerungVersion);
    } else if (place == Place::Outside) {
        warn("Unbekanntes Element : ", toUtf8(tag.name), " wird ignoriert");
        // Reached for a tag within Nutzdaten while no Jahressteuererklaerung is open.
        warnUnknownElement(tag, " in Nutzdaten");
    } else if (!handleVorsatz(tag) && !handleFeldElemente(tag)) {
        warnUnknownElement(tag, " in Jahressteuer");
    }
}

bool ErklHandler::handleVorsatz(const StartTag& tag) {
    const Place place = checkElement(tag, Element::Vorsatz, Occurs::Once);
    if (place == Place::Opens) {
        readVorsatzAttributes(tag);
    } else if (place == Place::Inside) {
        handleVorsatzChild(tag);
    }
    return place != Place::Outside;
}

void ErklHandler::handleVorsatzChild(const StartTag& tag) {
    const Place place = checkElement(tag, Element::Rueckuebermittlung, Occurs::Once);
    // A TeleNummer that is not accepted counts as unknown here; storeTeleNummer later quotes its
    // value in a warning of its own. The names of Rueckuebermittlung count only while that element
    // is open.
    const bool isKnown = findTextSetter(Element::Vorsatz, tag.name) != nullptr ||
                         (tag.name == teleNummerElement && acceptsTeleNummer()) ||
                         (place == Place::Inside && findTextSetter(Element::Rueckuebermittlung, tag.name) != nullptr);
    if (place == Place::Opens) {
        readRueckuebermittlungAttributes(tag);
    } else if (isKnown) {
        checkNoAttributes(tag);
    } else {
        warnUnknownElement(tag, place == Place::Inside ? " in Rückübermittlung" : " in Vorsatz");
    }
}

void ErklHandler::checkNoAttributes(const StartTag& tag) const {
    for (XMLSize_t position = 0; position < tag.attributes.getLength(); ++position) {
        if (!isSchemaAttribute(tag.attributes, position)) {
            warn("Unbekanntes Attribut ", toUtf8(tag.attributes.getLocalName(position)), " in ", toUtf8(tag.name),
                 " wird ignoriert");
        }
    }
}

void ErklHandler::readSoleAttribute(const StartTag& tag, std::u16string_view name, std::string_view element,
                                    TextSetter setter) {
    const auto report = [&](const std::string& unknown) { warnUnknownAttribute(unknown, element); };
    // The list of one name makes an array of one value, null when the attribute is missing.
    storeAttribute(setter, readAttributes(tag.attributes, {name}, report).front());
}

void ErklHandler::readVorsatzAttributes(const StartTag& tag) {
    const auto report = [&](const std::string& unknown) { warnUnknownAttribute(unknown, "Vorsatz"); };
    // The values come back in the order of the names, so both lists must change together;
    // otherwise a value would reach the wrong setter.
    const auto [unterfallart, ordNrArt, vorgang] =
        readAttributes(tag.attributes, {u"unterfallart", u"ordNrArt", u"vorgang"}, report);
    storeAttribute(&ZUBErklDaten::setUnterfallart, unterfallart);
    storeAttribute(&ZUBErklDaten::setOrdNrArt, ordNrArt);
    storeAttribute(&ZUBErklDaten::setVorgang, vorgang);
}

void ErklHandler::readRueckuebermittlungAttributes(const StartTag& tag) {
    const auto report = [&](const std::string& unknown) { warnUnknownAttribute(unknown, "Rueckuebermittlung"); };
    // Here even attributes such as xsi:type cause a warning, unlike those of Vorsatz.
    const auto [bescheid] = readAttributes(tag.attributes, {u"bescheid"}, report, SchemaAttributes::Reported);
    storeAttribute(&ZUBErklDaten::setBescheid, bescheid);
}

// A missing attribute leaves the target as it was, while an empty one stores an empty text.
void ErklHandler::storeAttribute(TextSetter setter, const XMLCh* value) {
    if (value != nullptr) {
        (target_.*setter)(toUtf8(value));
    }
}

// Names the innermost open element whose children may hold text, as findTextSetter needs it.
// Hersteller is therefore preferred to the header around it, and Rueckuebermittlung to Vorsatz.
Element ErklHandler::textParent() const {
    if (isOpen(Element::NutzdatenHeader)) {
        return isOpen(Element::Hersteller) ? Element::Hersteller : Element::NutzdatenHeader;
    }
    if (isOpen(Element::Vorsatz) && isOpen(Element::Jahressteuererklaerung) && isOpen(Element::Nutzdaten)) {
        return isOpen(Element::Rueckuebermittlung) ? Element::Rueckuebermittlung : Element::Vorsatz;
    }
    return Element::Other;
}

// The setter also runs for an element without content, which then stores an empty text.
void ErklHandler::storeText(std::u16string_view name) {
    const Element parent = textParent();
    if (const TextSetter setter = findTextSetter(parent, name); setter != nullptr) {
        (target_.*setter)(characters_);
    } else if (parent == Element::Vorsatz && name == teleNummerElement) {
        storeTeleNummer();
    }
}

void ErklHandler::storeTeleNummer() {
    if (acceptsTeleNummer()) {
        target_.setTeleNummer(characters_);
    } else {
        warn("Element TeleNummer wird von Kalvo gebildet und darf nicht übergeben werden. Wert ", characters_,
             " wird nicht verwendet.");
    }
}

// The message for every other attribute quotes the field's nr, so nr has to be read and checked
// first; its own absence gets a text without it.
void ErklHandler::requireFeldAttribute(const XMLCh* value, std::string_view name) const {
    if (value == nullptr) {
        fail(name == "nr" ? "Feld hat kein Attribut nr."
                          : joinParts("Feld ", feld_.nr, " hat kein Attribut ", name, '.'));
    }
}

void ErklHandler::storeFeld() {
    // Reports at the counts 1, 129, 257 and so on, which keeps the calls rare in long
    // declarations.
    if (state(Element::Feld).count % fieldsPerProgressReport == 1) {
        progress_.report(lastStartOffset_);
    }
    // Both numbers are read before the target is touched, so a field that fails here leaves no
    // trace in it.
    const Index instance = readIndex(feld_.lfdNr, "lfdNr");
    const Index row = readIndex(feld_.index, "Index");
    const std::optional<Index> subArea = readSubArea();
    const ZUBIdentifier::SharedName& name = readFieldName();
    const auto identifier = [&] {
        return ZUBIdentifier(name, identifiers_.indexes(instance, row), subArea.value_or(noSubArea));
    };
    const std::string& usb = feld_.usb.text();
    // An unreadable sub-area does not end the reading: the field is recorded as a finding, under
    // an identifier without a sub-area, and its value is not inserted.
    if (!subArea) {
        // The shortened text goes into the finding alone; the duplicate message below quotes the
        // sub-area in full.
        target_.addNotParsableUntersachbereich(identifier(), quotable(usb));
    } else if (!target_.insertWert(identifier(), feld_.wert)) {
        fail(joinParts("Feld ", feld_.nr, usb.empty() ? "" : " Usb ", usb, " lfdNr ", feld_.lfdNr.text(), " Index ",
                       feld_.index.text(), " doppelt vorhanden"));
    }
    // Also done after an unreadable sub-area, under the same identifier as the finding.
    if (!feld_.alias.empty()) {
        target_.setPrivateKennnummer(identifier(), feld_.alias);
    }
}

// Has no fallback number: a missing or malformed one throws, so a field cannot slip into a wrong
// place.
Index ErklHandler::readIndex(const NumberText& attribute, std::string_view label) const {
    const std::optional<Index> index = attribute.number();
    if (!index) {
        fail(joinParts(label, " in Feld ", feld_.nr, " nicht numerisch"));
    }
    return *index;
}

// An empty text means no sub-area and yields noSubArea. A text that spells that very number must
// stay distinct from it and becomes subAreaMinusTwo, and for that reason a text spelling
// subAreaMinusTwo itself is refused like one that is not a number.
std::optional<Index> ErklHandler::readSubArea() const {
    if (feld_.usb.text().empty()) {
        return noSubArea;
    }
    const std::optional<Index> number = feld_.usb.number();
    if (!number || *number == subAreaMinusTwo) {
        return std::nullopt;
    }
    return *number == noSubArea ? subAreaMinusTwo : *number;
}

// A field that the lookup does not know is warned about but still gets its name, so storeFeld goes
// on to store it.
const ZUBIdentifier::SharedName& ErklHandler::readFieldName() {
    const IdentifierPool::Field& field = identifiers_.field(feld_.nr);
    if (field.lookup == IdentifierPool::Lookup::UnknownField) {
        warn("Feld ", feld_.nr, " unbekannt");
    } else if (field.lookup == IdentifierPool::Lookup::WithoutPath) {
        warn("Feldwert-Typ vom Feld ", feld_.nr, " unbekannt");
    }
    return field.name;
}

void ErklHandler::warnUnknownElement(const StartTag& tag, std::string_view place) const {
    warn("Unbekanntes Element ", toUtf8(tag.name), place, " wird ignoriert");
}

void ErklHandler::warnUnknownAttribute(std::string_view attribute, std::string_view element) const {
    warn("Unbekanntes Attribut ", attribute, " in Element ", element);
}

// Asks the locator where the parser stands now, which has a meaning only during a parser event.
std::string ErklHandler::position() const {
    return joinParts("Zeile ", locator()->getLineNumber(), " (Spalte ", locator()->getColumnNumber(), "): ");
}

// Always throws, so callers such as readIndex may go on as if the tested condition held.
void ErklHandler::fail(const std::string& text, HostResultCode code) const {
    throw ReaderException(code, position() + text);
}

}  // namespace kalvo::zub2
