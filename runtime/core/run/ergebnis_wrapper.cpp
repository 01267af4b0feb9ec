/*
 * Records each finding in a list and hands it on unchanged to the inner sink, which alone does the
 * counting.
 */
#include "runtime/core/run/ergebnis_wrapper.h"

namespace durvanrules_39_0 {

void ErgebnisWrapper::addHinweis(const std::string& regelName, const std::string& id, const IIdentifier& feld,
                                 const std::string& text, FehlerArt art, const IdentifierSet& referenzierteFelder,
                                 const IdentifierSet& weitereFelder, const IdentifierSet& unaufgeloesteFelder) {
    // The entry is stored before the call, so it remains in the list even if the inner sink
    // throws. The three identifier sets are passed on but not kept.
    eintraege_.push_back({regelName, id, RtExternalIdentifier(feld), text, art, ErgebnisEintrag::Kind::Hinweis});
    inner_.addHinweis(regelName, id, feld, text, art, referenzierteFelder, weitereFelder, unaufgeloesteFelder);
}

void ErgebnisWrapper::addFehler(const std::string& regelName, const std::string& id, const IIdentifier& feld,
                                const std::string& text, FehlerArt art, const IdentifierSet& referenzierteFelder,
                                const IdentifierSet& weitereFelder, const IdentifierSet& unaufgeloesteFelder) {
    // The same order as in addHinweis; both kinds share one list, and `kind` tells them apart.
    eintraege_.push_back({regelName, id, RtExternalIdentifier(feld), text, art, ErgebnisEintrag::Kind::Fehler});
    inner_.addFehler(regelName, id, feld, text, art, referenzierteFelder, weitereFelder, unaufgeloesteFelder);
}

}  // namespace durvanrules_39_0
