#pragma once

#include <initializer_list>
#include <string_view>

#include "runtime/core/api/ergebnis.h"
#include "runtime/core/context/check_context.h"
#include "runtime/core/context/validation_logger.h"
#include "runtime/core/formats/formal_error.h"
#include "runtime/core/run/legal_char_tester.h"

namespace durvanrules_39_0 {

/// The formal checks of a single entry. Each reports the first thing that it finds wrong, unless the run is for hints
/// alone. All that it is given must outlive it.
class EntryChecks {
public:
    EntryChecks(const CheckContext& context, const ValidationLogger& logger, IErgebnis& ergebnis);

    /// Whether the entry has as many indexes as `maxIndices`, and each within its bounds.
    bool checkIndexes(const IIdentifier& entry, const Indexes& maxIndices) const;

    /// Whether the entry names a sub-area up to `maxUsb`, or none where that is `noLevel`.
    bool checkSubArea(const IIdentifier& entry, Index maxUsb) const;

    /// Whether the value is short enough for any field.
    bool checkLength(const IIdentifier& entry, std::string_view value) const;

    /// What holds for all values, and then the field's format.
    PruefErgebnis checkValue(const IIdentifier& entry, std::string_view value, const IFormatDefinition& format) const;

    /// Reports a name that the meta data does not know, for all its instances at once.
    void reportUnknown(const IIdentifier& entry) const;

private:
    using Placeholders = std::initializer_list<Placeholder>;

    bool checkText(const IIdentifier& entry, std::string_view value, const IFormatDefinition& format) const;

    // All of these answer false, for the check to return. The quiet one writes no line to the log.
    bool reportIndexTooSmall(const IIdentifier& entry, std::size_t level) const;
    bool reportIndexTooLarge(const IIdentifier& entry, std::size_t level, Index maxIndex) const;
    bool reportFormalError(const IIdentifier& entry, std::string_view key, FormalText text,
                           Placeholders placeholders = {}) const;
    bool reportFormalErrorQuiet(const IIdentifier& entry, std::string_view key, FormalText text,
                                Placeholders placeholders = {}) const;

    const CheckContext& context_;
    const ValidationLogger& logger_;
    IErgebnis& ergebnis_;
    LegalCharTester zeichenTester_;
    bool meldeFormaleFehler_;
    bool quelldatenart_;
};

}  // namespace durvanrules_39_0
