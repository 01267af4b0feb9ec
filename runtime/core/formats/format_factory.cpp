/*
 * Turns a constant format record into the object that checks, converts and sorts a field's values.
 * The kind of record is known at run time, but the class for each kind is picked at compile time.
 */
#include "runtime/core/formats/format_factory.h"

#include "runtime/core/formats/format_datum.h"
#include "runtime/core/formats/format_datum_bereich.h"
#include "runtime/core/formats/format_ja_nein.h"
#include "runtime/core/formats/format_string.h"
#include "runtime/core/formats/format_vordefiniert.h"
#include "runtime/core/formats/format_zahl.h"

namespace durvanrules_39_0 {
namespace {

/// Makes the one of the `Definitions` that is constructed from such a record.
template <typename Definition, typename... Definitions, typename Record>
std::unique_ptr<IFormatDefinition> makeMatching(const Record& record) {
    // Explicit constructors count too. The first definition in the list that accepts the record
    // wins.
    if constexpr (std::is_constructible_v<Definition, Record>) {
        return std::make_unique<Definition>(record);
    } else {
        // If no definition is left, this call does not compile, so a record kind without a class
        // cannot go unnoticed.
        return makeMatching<Definitions...>(record);
    }
}

}  // namespace

std::unique_ptr<IFormatDefinition> createFormatDefinition(const MetaFormatBeschreibung& record) {
    return std::visit(
        [](const auto& format) {
            return makeMatching<FormatDefinitionZahl, FormatDefinitionString, FormatDefinitionDatum,
                                FormatDefinitionDatumBereich, FormatDefinitionJa, FormatDefinitionJaNein,
                                FormatDefinitionVordefiniert>(format);
        },
        record);
}

}  // namespace durvanrules_39_0
