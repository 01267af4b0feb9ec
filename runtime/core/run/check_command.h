#pragma once

#include <set>

#include "runtime/core/api/ergebnis.h"
#include "runtime/core/api/validator_intern.h"
#include "runtime/core/api/validierungs_modus.h"
#include "runtime/core/context/check_context.h"
#include "runtime/core/context/validation_logger.h"
#include "runtime/core/formats/darstellungs_information_intern.h"

namespace durvanrules_39_0 {

/// All that one check of one data block works with, and the formal check that every such check begins with.
/// It serves one call, on one thread. It copies the mode; everything else must outlive it.
class CheckCommand {
public:
    /// Throws UngueltigeDarstellungsInformationException for display options that cannot be used.
    CheckCommand(const IValidatorIntern& validator, const ValidierungsModus& modus, const IMetaDataValidierung& meta,
                 ILogger& logger);

    /// For a formal check alone, in the default mode.
    CheckCommand(const IValidatorIntern& validator, const IMetaDataValidierung& meta, ILogger& logger,
                 const IDaten& daten);

    CheckCommand(const CheckCommand&) = delete;
    CheckCommand& operator=(const CheckCommand&) = delete;
    virtual ~CheckCommand() = default;

    /// Checks the name, the position and the value of every entry, reports what is wrong, and fills the context with
    /// the rest. Given a selection that is not empty, it looks at the values of those fields only.
    void formalePruefung(const std::set<RtInternalIdentifier>* auswahl, IErgebnis& ergebnis);

    const CheckContext& getCheckContext() const { return context_; }

protected:
    ValidationLogger logger_;
    ValidierungsModus modus_;
    DarstellungsInformationIntern darstellung_;
    const IValidatorIntern& validator_;
    const IMetaDataValidierung& meta_;
    CheckContext context_;

    /// How many of the reported formal errors say no more than that a value is a test number.
    int anzahlTestIdNummern_ = 0;

    /// The most sub-areas that the form of any entry allows; `noLevel` when none has sub-areas.
    Index maxUsb_ = noLevel;
};

}  // namespace durvanrules_39_0
