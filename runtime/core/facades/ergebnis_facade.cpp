/*
 * Gathers errors and hints in one list, where only their kind tells them apart, and counts them by
 * FehlerArt in a pass over the whole list. The three identifier sets that come with a report are
 * not kept.
 */
#include "runtime/core/facades/ergebnis_facade.h"

#include <algorithm>

namespace durvanrules_39_0 {
namespace {

// Reads the three parts through the interface, so a report may come with any implementation of
// IIdentifier and is still stored as one concrete type.
RtInternalIdentifier copyOf(const IIdentifier& feld) {
    return {feld.getName(), feld.getIndexes(), feld.getNumber()};
}

}  // namespace

void ErgebnisFacade::addHinweis(const std::string& regelName, const std::string& id, const IIdentifier& feld,
                                const std::string& text, FehlerArt art, const IdentifierSet&, const IdentifierSet&,
                                const IdentifierSet&) {
    findings_.push_back({id, Kind::Hinweis, regelName, text, copyOf(feld), art});
}

void ErgebnisFacade::addFehler(const std::string& regelName, const std::string& id, const IIdentifier& feld,
                               const std::string& text, FehlerArt art, const IdentifierSet&, const IdentifierSet&,
                               const IdentifierSet&) {
    findings_.push_back({id, Kind::Fehler, regelName, text, copyOf(feld), art});
}

int ErgebnisFacade::getAnzahl(FehlerArt art) const {
    return static_cast<int>(std::ranges::count(findings_, art, &Finding::art));
}

}  // namespace durvanrules_39_0
