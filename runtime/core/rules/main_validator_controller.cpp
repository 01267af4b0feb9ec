/*
 * Turns a rule that fires into a finding at the caller's sink. `setCurrentRule` stores path, kind
 * and numbering, which later reports rely on, so it has to come first. Both kinds of finding
 * prepare their text and meet in `report`, which resolves the fields the rule refers to and picks
 * the sink's method. Conditions supplied by the caller are evaluated here too, and their failures
 * become validator exceptions that name the rule.
 */
#include "runtime/core/rules/main_validator_controller.h"

#include "runtime/core/rules/bound_template.h"
#include "runtime/core/rules/placeholders.h"

namespace durvanrules_39_0 {

MainValidatorController::MainValidatorController(IErgebnis& ergebnis, CheckContext& context,
                                                 const ValidationLogger& logger)
    : RuntimeController(context, logger), ergebnis_(ergebnis), relevance_(context.getRelevance()) {}

void MainValidatorController::preparePartialCheck() {
    // A mask built from a context starts with two levels and is never empty, so it cannot be
    // mistaken for that of a full check, even when no field is relevant.
    setLevelMask(LevelMask(getCheckContext()));
    relevance_.setRelevanceActive();
}

void MainValidatorController::setCurrentRule(std::string_view path, RuleKind kind, bool keepNumber) {
    rulePath_ = path;
    kind_ = kind;
    keepNumber_ = keepNumber;
    getLogger().ruleChecked(rulePath_);
}

void MainValidatorController::addFinding(std::string_view fieldName, const IterationState& position,
                                         std::string_view ruleNumber, std::string_view message) const {
    report(fieldName, position, ruleNumber, replacePlaceholders(message, position, *this, keepNumber_));
}

void MainValidatorController::addEvaluationError(std::string_view fieldName, const IterationState& position,
                                                 std::string_view ruleNumber, const std::runtime_error& error) const {
    std::string text = std::string("Es trat ein Fehler beim Auswerten der Datenprüfung auf: ") + error.what();
    try {
        // If this throws, the assignment has not taken place and `text` still holds the message
        // built above.
        text = replacePlaceholders(text, position, *this, keepNumber_);
    } catch (const std::exception&) {
        // A "$" in the text of an error need not begin a placeholder. The text is then reported as it is.
    }
    report(fieldName, position, ruleNumber, text);
}

void MainValidatorController::report(std::string_view fieldName, const IterationState& position,
                                     std::string_view ruleNumber, const std::string& text) const {
    const CheckContext& context = getCheckContext();
    const RtExternalIdentifier field =
        reportedIdentifier(makeRtInternalIdentifier(fieldName, position), context, keepNumber_);

    const std::set<RtExternalIdentifier> referenced = referencedFields(position);
    IdentifierSet unresolved = toIdentifierSet(referenced);
    // Keeps only the references whose indexes could not be resolved; the sink gets them in
    // addition to the full set. The set holds plain pointers, so `referenced` must stay alive
    // until the sink returns.
    std::erase_if(unresolved, [](const IIdentifier* id) { return !isUnresolved(id->getIndexes()); });

    const bool isError = kind_ == RuleKind::Error;
    if (getLogger().isDebugEnabled()) {
        getLogger().debug(isError ? "Fuege Fehler ein" : "Fuege Hinweis ein");
    }
    // Errors and hints take the same arguments, including the kind WertFehler, and differ only in
    // the method chosen here.
    const auto add = isError ? &IErgebnis::addFehler : &IErgebnis::addHinweis;
    (ergebnis_.*add)(rulePath_, std::string(ruleNumber), field, text, FehlerArt::WertFehler,
                     toIdentifierSet(referenced), {}, unresolved);
    getLogger().ruleFires(rulePath_, field, context.getDaten());
}

// Each reference is bound to the position and stands for its first instance only. The set merges
// references that end at the same field.
std::set<RtExternalIdentifier> MainValidatorController::referencedFields(const IterationState& position) const {
    std::set<RtExternalIdentifier> fields;
    for (const RtInternalIdentifier* reference : getMetaData().getReferenzierteFeldIdentifier(rulePath_)) {
        fields.insert(getCheckContext().toExternal(BoundIdentifierTemplate(*reference, position).firstIdentifier()));
    }
    return fields;
}

TriState MainValidatorController::evaluateApplikationsbedingung(const std::string& name,
                                                                const RtInternalIdentifier& field) const {
    // The condition is given the whole data, so nothing tells how long its answer stays valid and
    // the walk must not skip positions.
    getReader().getLookahead().stop();
    const CheckContext& context = getCheckContext();
    const RtExternalIdentifier external = context.toExternal(field);
    IApplikationsBed* condition = context.getApplikationsBedingung(name);
    if (condition == nullptr) {
        throwValidatorException("Applikationsbedingung '" + name + "' für Regel '" + rulePath_ + "' fehlt",
                                getMetaData());
    }
    const IdentifierSet none;
    try {
        return holdsIf(condition->evaluate(context.getDaten(), external,
                                           isPartialCheck() ? context.getGeaenderteFelder() : none,
                                           context.getInvalidExternal(), getLogger().getLogger()));
    } catch (const std::exception& error) {
        // The exception thrown from this handler leaves the function; the catch-all below does not
        // see it, as it belongs to the same try block.
        failCondition(name, std::string("wirft Exception: '") + error.what() + "'.");
    } catch (...) {
        failCondition(name, "wirft unbekannte Exception");
    }
}

// Logging depends on the log level, but the exception is thrown in either case.
void MainValidatorController::failCondition(const std::string& name, const std::string& failure) const {
    const std::string message = "Applikationsbedingung '" + name + "' in Regel '" + rulePath_ + "' " + failure;
    if (getLogger().isErrorEnabled()) {
        getLogger().error(message);
    }
    throwValidatorException(message, getMetaData());
}

void MainValidatorController::ruleNotEvaluated(std::string_view reason) const {
    getLogger().ruleNotEvaluated(rulePath_, reason);
}

}  // namespace durvanrules_39_0
