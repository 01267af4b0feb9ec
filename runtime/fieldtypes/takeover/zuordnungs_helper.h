#pragma once

#include "runtime/core/api/identifier.h"
#include "runtime/core/api/meta_entity.h"

namespace durvanrules_39_0 {

class IZuordnungsQuelle;

/// The take-over from a source data kind into its target, along the source's mapping definitions. Stateless. The
/// parameters are those that `IMetaDatenartVZApp` describes for the key of the same name.
class ZuordnungsHelper {
public:
    static const ZuordnungsHelper& instance();

    /// Answers `MetaZuordnungen`, one list for each definition that yields a mapping.
    boost::any zuordnungEinfuelldaten(const IZuordnungsQuelle& quelle, const MetaParams& params) const;

    /// Checks the source data, and if they have no errors adds the target fields of every definition that draws on
    /// them. False when the data are sound and no definition does.
    bool zuordnungBenoetigteZielFelder(const IZuordnungsQuelle& quelle, const MetaParams& params,
                                       IdentifierSet& zielFelder) const;
};

}  // namespace durvanrules_39_0
