/*
 * Turns the start tags of a Vordruck, its Feld elements and their Kz into the field texts kept by
 * the base class. A tag is tested from the outside in, first as Vordruck, then as Feld, then as
 * Kz, and the element it opens has its attributes read. `leave` drops the texts again, so that
 * none carries over into the next Feld or Vordruck.
 */
#include "plugin/declaration/erkl_nds_handler.h"

#include "plugin/declaration/attributes.h"

namespace kalvo::zub2 {

bool ErklNdsHandler::handleFeldElemente(const StartTag& tag) {
    const Place place = checkElement(tag, Element::Vordruck, Occurs::Repeatedly);
    if (place == Place::Opens) {
        readVordruckAttributes(tag);
    } else if (place == Place::Inside) {
        handleVordruckChild(tag);
    }
    return place != Place::Outside;
}

void ErklNdsHandler::handleVordruckChild(const StartTag& tag) {
    // Kz is tested only once a Feld is open, so a Kz directly in a Vordruck is warned about and
    // ignored like an unknown element.
    const Place inFeld = checkElement(tag, Element::Feld, Occurs::Repeatedly);
    if (inFeld == Place::Opens) {
        readFeldAttributes(tag);
    } else if (inFeld == Place::Outside) {
        warnUnknownElement(tag, " in Vordruck");
    } else if (const Place inKz = checkElement(tag, Element::Kz, Occurs::Once); inKz == Place::Opens) {
        readKzAttributes(tag);
    } else {
        warnUnknownElement(tag, inKz == Place::Inside ? " in Kennzahl" : " in Feld");
    }
}

void ErklNdsHandler::leave(Element element) {
    FieldTexts& texts = feld();
    if (element == Element::Feld) {
        texts.nr.clear();
        texts.index.clear();
        texts.wert.clear();
        // Came from the Kz inside this Feld; if kept, it would put a following Feld without Kz
        // into the same sub-area.
        texts.usb.clear();
        // Kz may occur once in a Feld; without the reset, the Kz of the next Feld would count as a
        // repeat and fail.
        resetCount(Element::Kz);
    } else if (element == Element::Vordruck) {
        texts.lfdNr.clear();
    }
}

void ErklNdsHandler::readVordruckAttributes(const StartTag& tag) {
    const auto report = [](const std::string& unknown) {
        logWarning("Unbekanntes Attribut ", unknown, " in Vordruck wird ignoriert");
    };
    // `front` is lfdNr, the first name asked for; the value of name is not used.
    feld().lfdNr.assign(readAttributes(tag.attributes, {u"lfdNr", u"name"}, report).front());
}

void ErklNdsHandler::readFeldAttributes(const StartTag& tag) {
    const auto report = [](const std::string& unknown) {
        logWarning("Unbekanntes Feldattribut ", unknown, " wird ignoriert");
    };
    const auto [index, nr, wert, format] =
        readAttributes(tag.attributes, {u"index", u"nr", u"wert", u"format"}, report);
    feld().index.assign(index);
    assignValue(feld().nr, nr);
    assignValue(feld().wert, wert);
    requireFeldAttribute(index, "index");
    requireFeldAttribute(nr, "nr");
    requireFeldAttribute(wert, "wert");
}

void ErklNdsHandler::readKzAttributes(const StartTag& tag) {
    const auto report = [](const std::string& unknown) {
        logWarning("Unbekanntes Attribut ", unknown, " in Kennzahl wird ignoriert");
    };
    feld().usb.assign(readAttributes(tag.attributes, {u"usb", u"nr", u"sb", u"wert"}, report).front());
}

}  // namespace kalvo::zub2
