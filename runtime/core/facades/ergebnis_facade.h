#pragma once

#include <string>
#include <vector>

#include "runtime/core/api/ergebnis.h"
#include "runtime/core/ident/internal_identifier.h"

namespace durvanrules_39_0 {

/// A sink that keeps every finding, in the order of arrival, for its owner to look at.
class ErgebnisFacade : public IErgebnis {
public:
    enum class Kind { Fehler = 0, Hinweis = 1 };

    struct Finding {
        std::string id;
        Kind kind;
        std::string regelName;
        std::string text;
        RtInternalIdentifier feld;  ///< Name, indexes and number as they were reported.
        FehlerArt art;
    };

    void addHinweis(const std::string& regelName, const std::string& id, const IIdentifier& feld,
                    const std::string& text, FehlerArt art, const IdentifierSet& referenzierteFelder,
                    const IdentifierSet& weitereFelder, const IdentifierSet& unaufgeloesteFelder) override;
    void addFehler(const std::string& regelName, const std::string& id, const IIdentifier& feld,
                   const std::string& text, FehlerArt art, const IdentifierSet& referenzierteFelder,
                   const IdentifierSet& weitereFelder, const IdentifierSet& unaufgeloesteFelder) override;
    /// Counts errors and hints alike.
    int getAnzahl(FehlerArt art) const override;
    /// The same; the text selects nothing.
    int getAnzahl(const std::string& /*text*/, FehlerArt art) const { return getAnzahl(art); }

    const std::vector<Finding>& getErgebnisse() const { return findings_; }

private:
    std::vector<Finding> findings_;
};

}  // namespace durvanrules_39_0
