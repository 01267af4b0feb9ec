/*
 * Stores the header values of a declaration as ordinary fields of the base block, and keeps
 * private Kennnummern and unreadable sub-area texts in tables of their own.
 */
#include "comp/kalvozub2/model/zub_erkl_daten.h"

#include "comp/kalvozub2/logging/host_logger.h"

namespace kalvo::zub2 {
namespace {

ZUBIdentifier vorsatzField(std::string_view name) {
    // Yields two indexes although the path has three segments: AbsName becomes
    // /Vorsatzdat/Vorsatzdaten/AbsName with the indexes 1, 1.
    return ZUBIdentifier::firstInstance(joinParts("/Vorsatzdat/Vorsatzdaten/", name));
}

}  // namespace

std::string ZUBErklDaten::getPfadText(const IIdentifier* field) const {
    return field != nullptr ? getKurzText(*field) : std::string();
}

void ZUBErklDaten::logContent() const {
    logInfo("ZUBErklDaten  Nutzdaten eines Erklaerungssteuerfalls inklusive Vorsatzdaten");
    ZUBDaten::logContent();
}

const std::string& ZUBErklDaten::getPrivateKennnummer(const ZUBIdentifier& field) const {
    // Static, because the method returns a reference and a local string would be gone by the time
    // the caller reads it.
    static const std::string none;
    const auto entry = privateKennnummern_.find(field);
    return entry != privateKennnummern_.end() ? entry->second : none;
}

void ZUBErklDaten::setPrivateKennnummer(const ZUBIdentifier& field, std::string kennnummer) {
    if (!privateKennnummern_.insert(field, std::move(kennnummer))) {
        throw PrivateKennnummerFehler("Unter " + field.getName() +
                                      " ist bereits eine private Kennnummer hinterlegt worden");
    }
}

void ZUBErklDaten::addNotParsableUntersachbereich(ZUBIdentifier field, std::string usbText) {
    notParsable_.emplace(std::move(field), std::move(usbText));
}

std::string ZUBErklDaten::getVorsatzWert(std::string_view name) const {
    // A named variable is needed here, since getWert takes the identifier by pointer.
    const ZUBIdentifier field = vorsatzField(name);
    return getWert(&field);
}

void ZUBErklDaten::setVorsatzWert(std::string_view name, std::string text) {
    addWert(vorsatzField(name), std::move(text));
}

}  // namespace kalvo::zub2
