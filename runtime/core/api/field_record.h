#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/core/api/meta_tables.h"
#include "runtime/core/ident/index.h"

namespace durvanrules_39_0 {

class IFormatDefinition;
class IMetaFeld;

/// A top-level container.
struct FormPartRecord {
    std::int32_t number = 0;  ///< Its position among the form parts, from 0.
    std::string name{};       ///< Without "/", as in "EUER".
    Index maxUsb = noLevel;   ///< The highest sub-area number, `noLevel` when the form part has no sub-areas.
};

/// All that is known of a field, in typed form: the fast way to what its `IMetaFeld` answers by key.
/// There is one record for each field, owned by the data kind, so its address identifies the field.
struct FieldRecord {
    std::int32_t number = 0;  ///< The internal field number: dense, from 0.
    std::string uniqueName{};
    std::string path{};
    Indexes maxIndices{};  ///< The highest index of each level: the form instance first, the row last.
    Index maxRows = 1;
    Index maxUsb = noLevel;  ///< That of its form part.
    const FormPartRecord* formPart = nullptr;
    const IFormatDefinition* format = nullptr;  ///< Never null.
    std::string_view formatMark{};              ///< One letter, as in "%" or "C".
    const FieldTraits* traits = nullptr;        ///< Never null: inserted mark, transient, index field and so on.
    const MetaFeldBeschreibung* description = nullptr;  ///< Its row of the table: caption, form line, Kennzahl.
    const IMetaFeld* metaFeld = nullptr;
};

}  // namespace durvanrules_39_0
