#pragma once

#include <vector>

#include "runtime/core/api/meta_entity.h"
#include "runtime/core/ident/index.h"

namespace durvanrules_39_0 {

class IMetaFeld;
class IMetaRegel;

/// The meta data of a form part or of a group of fields inside one. Its lists are in table order.
class IMetaContainer : public IMetaEntity {
public:
    static constexpr MetaKey<std::vector<const IMetaContainer*>> KEY_ContainerListe{"ContainerListe"};
    static constexpr MetaKey<std::vector<const IMetaRegel*>> KEY_RegelListe{"RegelListe"};
    static constexpr MetaKey<std::vector<const IMetaFeld*>> KEY_FelderListe{"FelderListe"};
    /// One entry for each segment of the path; 0 for a container without a `KEY_MaxIndex`.
    static constexpr MetaKey<Indexes> KEY_MaxIndices{"MaxIndices"};
    static constexpr MetaKey<Index> KEY_MaxIndex{"MaxIndex"};
    static constexpr MetaKey<Index> KEY_MaxUSB{"MaxUSB"};
    /// Null when no field names the sub-area.
    static constexpr MetaKey<const IMetaFeld*> KEY_USBIndexFeld{"USBIndexFeld"};
    /// Never null.
    static constexpr MetaKey<const std::vector<const IMetaFeld*>*> KEY_IndexFields{"IndexFields"};
};

}  // namespace durvanrules_39_0
