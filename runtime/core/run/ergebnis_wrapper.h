#pragma once

#include <string>
#include <vector>

#include "runtime/core/api/ergebnis.h"
#include "runtime/core/ident/external_identifier.h"

namespace durvanrules_39_0 {

/// One finding, as it went to a sink.
struct ErgebnisEintrag {
    enum class Kind { Hinweis = 0, Fehler = 1 };

    std::string regelName;
    std::string id;
    RtExternalIdentifier feld;
    std::string text;
    FehlerArt art;
    Kind kind;
};

/// Passes every finding on to another sink, which must outlive it, and keeps a copy.
class ErgebnisWrapper final : public IErgebnis {
public:
    explicit ErgebnisWrapper(IErgebnis& inner) : inner_(inner) {}

    void addHinweis(const std::string& regelName, const std::string& id, const IIdentifier& feld,
                    const std::string& text, FehlerArt art, const IdentifierSet& referenzierteFelder,
                    const IdentifierSet& weitereFelder, const IdentifierSet& unaufgeloesteFelder) override;
    void addFehler(const std::string& regelName, const std::string& id, const IIdentifier& feld,
                   const std::string& text, FehlerArt art, const IdentifierSet& referenzierteFelder,
                   const IdentifierSet& weitereFelder, const IdentifierSet& unaufgeloesteFelder) override;
    int getAnzahl(FehlerArt art) const override { return inner_.getAnzahl(art); }

    /// In the order of their arrival.
    const std::vector<ErgebnisEintrag>& getEintraege() const { return eintraege_; }

private:
    IErgebnis& inner_;
    std::vector<ErgebnisEintrag> eintraege_;
};

}  // namespace durvanrules_39_0
