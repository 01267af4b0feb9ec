#pragma once

#include <string>
#include <string_view>

#include "runtime/core/formats/format_records.h"

namespace durvanrules_39_0 {

class IMetaDataValidierung;

/// A format as the field table names it. The fields that point to the same one share a format definition.
struct FieldFormat {
    std::string_view mark{};  ///< The letter that a written declaration gives as the field's format.
    MetaFormatBeschreibung record{};
};

/// False for an unknown field.
bool isZahlFormat(std::string_view uniqueName, const IMetaDataValidierung& meta);

/// What a value of an enumeration field stands for in one of the enumeration's categories; empty when the field, the
/// value or the category has no such entry.
const std::string& getFormatAttribut(const IMetaDataValidierung& meta, std::string_view uniqueName,
                                     const std::string& value, const std::string& category);

}  // namespace durvanrules_39_0
