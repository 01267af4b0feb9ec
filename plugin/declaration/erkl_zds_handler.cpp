/*
 * Reads the fields of a form in which a Usb may enclose Feld elements. A Feld brings its own
 * lfdNr, index, nr, wert and alias, while the usb text set by a Usb serves the Feld elements
 * inside it until that Usb ends. A tag that opens neither is warned about and still counts as
 * handled.
 */
#include "plugin/declaration/erkl_zds_handler.h"

#include "plugin/declaration/attributes.h"

namespace kalvo::zub2 {

bool ErklZdsHandler::handleFeldElemente(const StartTag& tag) {
    // `Inside` falls through just like `Outside`, so a Feld is read with or without a Usb around
    // it.
    if (checkElement(tag, Element::Usb, Occurs::Repeatedly) == Place::Opens) {
        readUsbAttributes(tag);
    } else if (const Place place = checkElement(tag, Element::Feld, Occurs::Repeatedly); place == Place::Opens) {
        readFeldAttributes(tag);
    } else {
        warnUnknownElement(tag, place == Place::Inside ? " in Feld" : "");
    }
    return true;
}

void ErklZdsHandler::leave(Element element) {
    FieldTexts& texts = feld();
    if (element == Element::Feld) {
        texts.lfdNr.clear();
        texts.nr.clear();
        texts.index.clear();
        texts.wert.clear();
        texts.alias.clear();
    } else if (element == Element::Usb) {
        texts.usb.clear();
    }
}

void ErklZdsHandler::readUsbAttributes(const StartTag& tag) {
    const auto report = [&](const std::string& unknown) { warnUnknownAttribute(unknown, "Usb"); };
    const auto [nr] = readAttributes(tag.attributes, {u"nr"}, report);
    feld().usb.assign(nr);
}

void ErklZdsHandler::readFeldAttributes(const StartTag& tag) {
    const auto report = [&](const std::string& unknown) {
        warn("Unbekanntes Feldattribut ", unknown, "  wird ignoriert");
    };
    const auto [index, lfdNr, nr, wert, alias] =
        readAttributes(tag.attributes, {u"index", u"lfdNr", u"nr", u"wert", u"alias"}, report);
    feld().index.assign(index);
    feld().lfdNr.assign(lfdNr);
    assignValue(feld().nr, nr);
    assignValue(feld().wert, wert);
    assignValue(feld().alias, alias);
    // alias is not checked and may be missing; the other four attributes are required.
    requireFeldAttribute(index, "index");
    requireFeldAttribute(lfdNr, "lfdNr");
    requireFeldAttribute(nr, "nr");
    requireFeldAttribute(wert, "wert");
}

}  // namespace kalvo::zub2
