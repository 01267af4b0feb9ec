/*
 * Sets up mode, display options and context for one check, then runs the formal check on that
 * context and keeps its two counts for derived classes.
 */
#include "runtime/core/run/check_command.h"

#include "runtime/core/run/formal_check.h"

namespace durvanrules_39_0 {

// The context is built from the members modus_ and darstellung_, not from the arguments, so both
// must stay declared before it.
CheckCommand::CheckCommand(const IValidatorIntern& validator, const ValidierungsModus& modus,
                           const IMetaDataValidierung& meta, ILogger& logger)
    : logger_(logger),
      modus_(modus),
      darstellung_(meta.getDezimaltrenner(), modus.darstellung, meta.getJahr()),
      validator_(validator),
      meta_(meta),
      context_(meta, modus_, darstellung_) {}

CheckCommand::CheckCommand(const IValidatorIntern& validator, const IMetaDataValidierung& meta, ILogger& logger,
                           const IDaten& daten)
    : CheckCommand(validator, ValidierungsModus(), meta, logger) {
    // A delegating constructor cannot initialise members itself, so the data is handed over in the
    // body.
    context_.setDaten(daten);
}

void CheckCommand::formalePruefung(const std::set<RtInternalIdentifier>* auswahl, IErgebnis& ergebnis) {
    if (logger_.isDebugEnabled()) {
        logger_.debug("Starte die formale Pruefung");
    }
    const ValidationLogger::Time start = logger_.now();
    FormalCheck check(context_, logger_, ergebnis, auswahl);
    check.run();
    // Both counts grow while run() works, so they are read only afterwards.
    anzahlTestIdNummern_ = check.getTestNumberCount();
    maxUsb_ = check.getMaxUsb();
    logger_.logDuration("Die formale Pruefung benoetigt ", start);
}

}  // namespace durvanrules_39_0
