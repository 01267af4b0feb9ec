#pragma once

#include <string>

#include "runtime/core/api/identifier.h"

namespace durvanrules_39_0 {

/// The kind of a finding. The runtime reports every finding, formal errors and hints included, as `WertFehler`.
enum class FehlerArt { AuslassungsFehler = 0, WertFehler = 1 };

/// The sink of findings. All arguments live only during the call.
class IErgebnis {
public:
    virtual ~IErgebnis() = default;

    /// Records a hint. The arguments are those of `addFehler`.
    virtual void addHinweis(const std::string& regelName, const std::string& id, const IIdentifier& feld,
                            const std::string& text, FehlerArt art, const IdentifierSet& referenzierteFelder,
                            const IdentifierSet& weitereFelder, const IdentifierSet& unaufgeloesteFelder) = 0;

    /// Records an error. `regelName` and `id` are the rule's path and number, or "formalePruefung" and the error key.
    /// `referenzierteFelder` are the fields that the rule refers to, `unaufgeloesteFelder` those of them that hold an
    /// `unresolvedIndex`. The runtime leaves `weitereFelder` empty.
    virtual void addFehler(const std::string& regelName, const std::string& id, const IIdentifier& feld,
                           const std::string& text, FehlerArt art, const IdentifierSet& referenzierteFelder,
                           const IdentifierSet& weitereFelder, const IdentifierSet& unaufgeloesteFelder) = 0;

    /// How many findings of this kind are recorded; whether hints count is up to the implementation. A run asks right
    /// after its formal check, to learn the number of formal errors.
    virtual int getAnzahl(FehlerArt art) const = 0;
};

}  // namespace durvanrules_39_0
