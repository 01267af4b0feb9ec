/*
 * Classifies the elements of a declaration by two constant tables that are searched from the
 * front. One turns a local name into an Element; the other finds, for a name inside a given
 * parent, the setter that stores its text. ErklHandler uses the first for every tag and turns to
 * the second for elements that come out as Other.
 */
#include "plugin/declaration/elements.h"

#include <utility>

namespace kalvo::zub2 {
namespace {

// The most frequent first.
constexpr std::pair<std::u16string_view, Element> structureElements[] = {
    {u"Feld", Element::Feld},
    {u"Kz", Element::Kz},
    {u"Usb", Element::Usb},
    {u"Vordruck", Element::Vordruck},
    {u"DatenTeil", Element::DatenTeil},
    {u"Nutzdatenblock", Element::Nutzdatenblock},
    {u"NutzdatenHeader", Element::NutzdatenHeader},
    {u"Hersteller", Element::Hersteller},
    {u"Nutzdaten", Element::Nutzdaten},
    {u"Jahressteuererklaerung", Element::Jahressteuererklaerung},
    {u"Vorsatz", Element::Vorsatz},
    {u"Rueckuebermittlung", Element::Rueckuebermittlung},
};

// Parent and name must both match: Empfaenger has a setter inside NutzdatenHeader and none inside
// Vorsatz.
struct TextElement {
    Element parent;
    std::u16string_view name;
    TextSetter setter;
};

// Setters of ZUBDaten can stand here because a pointer to a member of a base class converts to one
// of the derived class. A name listed here must not appear in structureElements as well, since
// ErklHandler stores text only at the end of an element classed as Other.
constexpr TextElement textElements[] = {
    {Element::NutzdatenHeader, u"NutzdatenTicket", &ZUBDaten::setNutzdatenTicket},
    {Element::NutzdatenHeader, u"Empfaenger", &ZUBDaten::setEmpfaenger},
    {Element::NutzdatenHeader, u"DatenLieferant", &ZUBDaten::setDatenLieferant},
    {Element::Hersteller, u"ProduktName", &ZUBDaten::setProduktName},
    {Element::Hersteller, u"ProduktVersion", &ZUBDaten::setProduktVersion},
    {Element::Vorsatz, u"StNr", &ZUBErklDaten::setStNr},
    {Element::Vorsatz, u"ID", &ZUBErklDaten::setID},
    {Element::Vorsatz, u"IDEhefrau", &ZUBErklDaten::setIDEhefrau},
    {Element::Vorsatz, u"Zeitraum", &ZUBErklDaten::setZeitraum},
    {Element::Vorsatz, u"Erstelldatum", &ZUBErklDaten::setErstelldatum},
    {Element::Vorsatz, u"Erstellzeit", &ZUBErklDaten::setErstellzeit},
    {Element::Vorsatz, u"AbsName", &ZUBErklDaten::setAbsName},
    {Element::Vorsatz, u"AbsStr", &ZUBErklDaten::setAbsStr},
    {Element::Vorsatz, u"AbsPlz", &ZUBErklDaten::setAbsPlz},
    {Element::Vorsatz, u"AbsOrt", &ZUBErklDaten::setAbsOrt},
    {Element::Vorsatz, u"Copyright", &ZUBErklDaten::setCopyright},
    {Element::Rueckuebermittlung, u"ArtRueckuebermittlung", &ZUBErklDaten::setArtRueckuebermittlung},
    {Element::Rueckuebermittlung, u"SchluesselRueckuebermittlung", &ZUBErklDaten::setSchluesselRueckuebermittlung},
    {Element::Rueckuebermittlung, u"AdresseRueckuebermittlung", &ZUBErklDaten::setAdresseRueckuebermittlung},
};

}  // namespace

// Other is no error by itself: it covers the text elements as well as names that neither table
// has. The comparison is exact, case included.
Element elementNamed(std::u16string_view name) {
    for (const auto& [elementName, element] : structureElements) {
        if (name == elementName) {
            return element;
        }
    }
    return Element::Other;
}

// No row has Other as its parent, so a search with that parent always gives null.
TextSetter findTextSetter(Element parent, std::u16string_view name) {
    for (const TextElement& element : textElements) {
        if (element.parent == parent && element.name == name) {
            return element.setter;
        }
    }
    return nullptr;
}

}  // namespace kalvo::zub2
