/*
 * Drives a validation run in two stages that share the inherited context: the formal check first,
 * then the rules if mayRunRules allows them. The data must be in the context before anything else
 * reads it. The partial check also narrows the formal check to the relevant fields and stores
 * their relevance before its rules start. The duration is logged even when the rules are skipped,
 * but not when an exception passes through.
 */
#include "runtime/core/run/validation_command.h"

#include <string>

#include "runtime/core/rules/main_validator_controller.h"
#include "runtime/core/run/changed_fields.h"

namespace durvanrules_39_0 {

void ValidationCommand::validate(const IDaten& daten, const ApplikationsBedingungen& applikationsBedingungen,
                                 IErgebnis& ergebnis) {
    const ValidationLogger::Time start = logger_.now();
    context_.setApplikationsBedingungen(applikationsBedingungen);
    context_.setDaten(daten);

    formalePruefung(nullptr, ergebnis);
    if (mayRunRules(ergebnis)) {
        MainValidatorController controller(ergebnis, context_, logger_);
        logger_.info("Starte alleRegeln");
        validator_.prepareRun(controller);
        validator_.alleRegeln(controller, modus_);
    }
    logger_.logDuration("Die Validierung der neuen Schnittstelle benoetigt ", start);
}

void ValidationCommand::teilValidierung(const IDaten& daten, const IdentifierSet& geaenderteFelder,
                                        const ApplikationsBedingungen& applikationsBedingungen, IErgebnis& ergebnis) {
    const ValidationLogger::Time start = logger_.now();
    context_.setDaten(daten);
    context_.setApplikationsBedingungen(applikationsBedingungen);
    context_.setGeaenderteFelder(geaenderteFelder);

    // Works from the context alone, so the data and the changed fields must have been set by now.
    // The set is a local that the formal check gets by pointer; when it is empty, nothing is
    // filtered out.
    const std::set<RtInternalIdentifier> relevant = collectRelevantFields(context_);
    formalePruefung(&relevant, ergebnis);
    if (logger_.isInfoEnabled()) {
        logger_.info("Ende der formalen Ueberpruefung fuer relevante Felder - " +
                     std::to_string(ergebnis.getAnzahl(FehlerArt::WertFehler)) + " Fehler gefunden.");
    }
    if (mayRunRules(ergebnis)) {
        const ChangedFieldsByPath changed = storeRelevance(context_, relevant, maxUsb_);
        MainValidatorController controller(ergebnis, context_, logger_);
        controller.preparePartialCheck();
        validator_.teilValidierung(controller, modus_, changed);
    }
    logger_.logDuration("Die Teilvalidierung der neuen Schnittstelle benoetigt ", start);
}

// Value errors stop the rules only in the mode that breaks off on formal errors, and only above
// anzahlTestIdNummern_: if that is 2, two value errors still let the rules run and a third stops
// them.
bool ValidationCommand::mayRunRules(const IErgebnis& ergebnis) const {
    const bool formalOnly = modus_.pruefungsart == Pruefungsart::NurFormalOhnePflichtFeldPruefung;
    const bool stoppedByErrors = modus_.pruefungsart == Pruefungsart::GesamtPruefungMitAbbruchBeiFormalenFehlern &&
                                 ergebnis.getAnzahl(FehlerArt::WertFehler) > anzahlTestIdNummern_;
    if (!formalOnly && !stoppedByErrors) {
        return true;
    }
    if (logger_.isInfoEnabled()) {
        logger_.info(formalOnly ? "Ende der Plausibilitaetspruefung, da nur formale Pruefung."
                                : "Ende der Plausibilitaetspruefung, da Fehlern in der formalen Pruefung");
    }
    return false;
}

}  // namespace durvanrules_39_0
