/*
 * Answers questions about a field's format by looking up its definition in the metadata under the
 * field's unique name.
 */
#include "runtime/core/formats/field_format.h"

#include "runtime/core/api/meta_data_validierung.h"
#include "runtime/core/formats/format_string.h"

namespace durvanrules_39_0 {

bool isZahlFormat(std::string_view uniqueName, const IMetaDataValidierung& meta) {
    const IFormatDefinition* format = meta.getFormatDefinition(uniqueName);
    return format != nullptr && format->getTyp() == FormatTyp::Zahl;
}

const std::string& getFormatAttribut(const IMetaDataValidierung& meta, std::string_view uniqueName,
                                     const std::string& value, const std::string& category) {
    // Outlives the call, because the function returns a reference.
    static const std::string none;
    // The cast gives null both for an unknown field and for a format of another type, so one test
    // covers both.
    const auto* format = dynamic_cast<const FormatDefinitionString*>(meta.getFormatDefinition(uniqueName));
    if (format == nullptr || !format->hatKategorieWerte(value)) {
        return none;
    }
    const FormatDefinitionString::KategorieWerte& categories = format->getKategorieWerte(value);
    const auto found = categories.find(category);
    return found != categories.end() ? found->second : none;
}

}  // namespace durvanrules_39_0
