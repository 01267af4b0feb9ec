#pragma once

#include <string_view>

#include "runtime/fieldtypes/error_keys.h"
#include "runtime/fieldtypes/formal_text.h"

namespace durvanrules_39_0 {

/// The message texts of formal errors, with their placeholders still in them. The texts are static. Stateless.
class DefaultFehlerLookup : public IFeldtypVordefiniertFehlerIds, public IFormaleFehlerConstants {
public:
    virtual ~DefaultFehlerLookup() = default;

    /// The text for a verifier's verdict, empty for a valid value. Throws std::runtime_error if the key has no text
    /// for that id.
    virtual std::string_view getFehlerText(std::string_view key, FehlerId fehlerId) const;

    /// Throws std::runtime_error for a number that names no text.
    virtual std::string_view getFormalerFehlerText(FormalText fehlerId) const;
};

/// The wording for the source data of a take-over, which nobody has just typed in.
class NorkFehlerLookup final : public DefaultFehlerLookup {
public:
    std::string_view getFehlerText(std::string_view key, FehlerId fehlerId) const override;
    std::string_view getFormalerFehlerText(FormalText fehlerId) const override;
};

/// The verifiers' texts without their leading "Feld '...':", for a value that belongs to no field.
class UtilFehlerLookup final : public DefaultFehlerLookup {
public:
    std::string_view getFehlerText(std::string_view key, FehlerId fehlerId) const override;
};

/// The process-wide lookup for a source data kind, or the one for any other.
const DefaultFehlerLookup& fehlerLookup(bool quelldatenart);

}  // namespace durvanrules_39_0
