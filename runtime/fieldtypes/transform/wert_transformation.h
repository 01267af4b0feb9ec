#pragma once

#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "runtime/core/api/meta_feld.h"
#include "runtime/core/formats/konvertierung.h"

namespace durvanrules_39_0 {

/// Rewrites the values of one kind of field for a field of another type or format. Whether the result suits that
/// field is for the caller to check. Immutable; threads may share it.
class WertTransformation {
public:
    virtual ~WertTransformation() = default;

    /// Throws std::runtime_error for a conversion that this kind of field does not have, and a std::exception for a
    /// value or a target that the conversion cannot work with. Every kind has `KONSTANTE_ZUORDNUNG`.
    std::string transformiere(const std::string& value, const KonvertierungsInformation& information,
                              const IMetaFeld& quellFeld, const IMetaFeld& zielFeld) const;

    const std::set<Konvertierungsart>& getUnterstuetzteKonvertierungsarten() const { return arten_; }

protected:
    explicit WertTransformation(std::set<Konvertierungsart> arten) : arten_(std::move(arten)) {}

    /// Is given only the supported conversions, and never the constant one.
    virtual std::string transform(const std::string& value, const KonvertierungsInformation& information,
                                  const IMetaFeld& quellFeld, const IMetaFeld& zielFeld) const = 0;

private:
    void pruefeKonvertierungsart(Konvertierungsart art, const std::string& feldName) const;

    std::set<Konvertierungsart> arten_;
};

/// The transformation for source fields of that type, made on first use. Throws std::runtime_error for a type that
/// has none.
const WertTransformation& getWertTransformation(std::string_view feldtyp);

/// As many of the value's first characters as the field takes.
std::string kuerzeAufMaxLaenge(const std::string& value, const IMetaFeld& feld);

}  // namespace durvanrules_39_0
