/*
 * Gives the rule runtime and the printing code access to the values of a data block, which all
 * live in `felder_`. Identifiers from outside are converted to `ZUBIdentifier` before they reach
 * the map. Both iterators walk the same map without copying it, so they depend on its entries
 * staying in place.
 */
#include "comp/kalvozub2/model/zub_daten.h"

#include "comp/kalvozub2/logging/host_logger.h"
#include "comp/kalvozub2/model/zub_daten_iterator.h"

namespace kalvo::zub2 {
namespace {

std::string indexList(const Indexes& indexes) {
    std::string text;
    for (const Index index : indexes) {
        text += joinParts(text.empty() ? "" : ", ", index);
    }
    return text;
}

}  // namespace

std::string ZUBDaten::getWert(const IIdentifier* field) const {
    if (field == nullptr) {
        return {};
    }
    const auto entry = felder_.find(ZUBIdentifier(*field));
    // A missing field and an empty value look the same here; `containsWert` tells them apart.
    return entry != felder_.end() ? entry->second : std::string();
}

std::string ZUBDaten::getPfadText(const IIdentifier* field) const {
    return field != nullptr ? pfadPrefix_ + getIndizierterPfad(*field) : std::string();
}

std::unique_ptr<durvanrules_39_0::IDatenIterator> ZUBDaten::createIterator() const {
    return std::make_unique<ZUBDatenIterator>(felder_.begin(), felder_.end());
}

std::unique_ptr<iface::IPrintDatenIterator> ZUBDaten::createPrintIterator() const {
    return std::make_unique<ZUBDatenIterator>(felder_.begin(), felder_.end());
}

void ZUBDaten::addWert(const IIdentifier& field, std::string value) {
    // Goes through `assign`, so the last value wins, whereas `insertWert` keeps the first.
    felder_.assign(field, std::move(value));
}

bool ZUBDaten::insertWert(ZUBIdentifier field, std::string value) {
    return felder_.insert(std::move(field), std::move(value));
}

void ZUBDaten::logContent() const {
    // Without this test, the loop would build every index list even when nothing is logged,
    // because arguments are evaluated before `logDebug` checks the level.
    if (!isLogged(LogLevel::Debug)) {
        return;
    }
    logDebug("ZUBDaten  Nutzdaten mit ", felder_.size(), " Feldern.");
    for (const auto& [field, value] : felder_) {
        logDebug("ZUBDaten  ", field.getName(), " (", indexList(field.getIndexes()), "), Usb: ", field.getNumber(),
                 ", Index Lieferung: ", field.getGroupName());
    }
}

}  // namespace kalvo::zub2
