/*
 * Runs the rules over one block and turns their findings into a result code. A run first settles
 * the mode, meaning the wanted kinds of rule and the test date, then optionally reports entries
 * that name a container, and only then calls the rule set. Findings reach the results through the
 * adapter, whose counts are added to the number of empty contexts for the final code. The
 * application conditions belong to the validator and receive the context of each run before the
 * rules can ask them.
 */
#include "plugin/rule_run/zub_validator.h"

#include <optional>

#include "comp/kalvozub2/logging/zub_logger_adapter.h"
#include "comp/kalvozub2/model/zub_daten_wrapper.h"
#include "plugin/rule_run/defdaten_steuernummer_impl.h"
#include "plugin/rule_run/erste_seite.h"
#include "plugin/rule_run/test_date.h"
#include "plugin/rule_run/zub_ergebnis_adapter.h"
#include "plugin/steps/block_checks.h"
#include "runtime/core/api/exceptions.h"

namespace kalvo::zub2 {
namespace {

using durvanrules_39_0::Regelart;
using durvanrules_39_0::ValidierungsModus;

// A request without hints gets the error rules, even if it does not ask for errors either. Hints
// alone give Hinweis, both together Alle.
Regelart wantedRules(const iface::IVorgangParameter& parameters) {
    if (!parameters.isHintsWanted()) {
        return Regelart::Fehler;
    }
    return parameters.isErrorsWanted() ? Regelart::Alle : Regelart::Hinweis;
}

// The container must carry at least one index, since the first becomes the form number.
void reportEmptyContext(const ZUBIdentifier& container, const ZUBDaten& block, const SharedText& ticket,
                        ZubResultCollection& results) {
    const std::string path = block.getPfadText(&container);
    const std::string message = "Der Kontext '" + path + "' ist leer.";
    results.addFehler({
        .nutzdatenticket = ticket,
        .feldidentifikator = path,
        .lfdNrVordruck = std::to_string(container.getIndexes().front()),
        .regelName = formalCheckRuleName,
        .fachlicheId = "kontextLeer",
        .text = message,
    });
    logInfo(message);
}

/// Reports the entries that name a container, and answers how many they are; nothing when the meta data fail.
std::optional<int> reportEmptyContexts(const ZUBDaten& block, const IMetaDatenartVZApp& meta,
                                       ZubResultCollection& results) {
    // Made once before the loop, so that all records of this block share the bytes of one ticket.
    const SharedText ticket = block.getNutzdatenTicket();
    int count = 0;
    for (const auto& [field, value] : block.getFelder()) {
        try {
            if (findMetaContainer(field.getName(), meta) != nullptr) {
                reportEmptyContext(field, block, ticket, results);
                ++count;
            }
        } catch (const std::runtime_error& error) {
            // Ends the whole search, as the count would be incomplete. Records added before stay
            // in the results, and the empty optional keeps the failure apart from a count of zero.
            logMetaFailure(field.getName(), error);
            return std::nullopt;
        }
    }
    return count;
}

// Chosen by the block's actual type, because the adapter later asks its block by dynamic cast
// whether it is a declaration.
std::unique_ptr<const ZUBDaten> wrap(const ZUBDaten& block, const IMetaDatenartVZApp& meta) {
    if (const auto* declaration = dynamic_cast<const ZUBErklDaten*>(&block)) {
        return std::make_unique<ZUBErklDatenWrapper>(*declaration, meta);
    }
    return std::make_unique<ZUBDatenWrapper>(block, meta);
}

// Errors outrank hints: one value error, two empty contexts and four hints make three errors and
// give ErrorsFound. Empty contexts are added here because they went to the results without passing
// the adapter.
HostResultCode summarize(const ZubErgebnisAdapter& findings, int emptyContexts) {
    const int errors =
        findings.getAnzahl(FehlerArt::WertFehler) + findings.getAnzahl(FehlerArt::AuslassungsFehler) + emptyContexts;
    if (errors > 0) {
        logInfo("Es wurden ", errors, " Plausibilisierungsfehler gefunden");
        return HostResultCode::ErrorsFound;
    }
    if (findings.getAnzahlHinweise() > 0) {
        logInfo("Es wurden ", findings.getAnzahlHinweise(), " Hinweise gefunden");
        return HostResultCode::HintsFound;
    }
    logDebug("Beende Validierung: Keine Fehler gefunden");
    return HostResultCode::Success;
}

}  // namespace

void ZubValidator::addApplikationsbedingung(const std::string& name,
                                            std::unique_ptr<ZubApplikationsbedingung> condition) {
    // The map holds a bare pointer, which stays valid when the vector grows, as only the owning
    // pointers move. A replaced condition remains owned and still receives each context, but this
    // name no longer leads to it.
    conditionsByName_[name] = conditions_.emplace_back(std::move(condition)).get();
}

HostResultCode ZubValidator::process(iface::IVorgangParameter& parameters, ZUBDaten& block,
                                     const ProcessingContext& context, ZubResultCollection& results) {
    const DefdatenSteuernummerImpl taxNumberData(context.defdaten);
    ValidierungsModus mode{.defdaten = &taxNumberData, .regelart = wantedRules(parameters)};
    if (const HostResultCode code = applyTestDate(mode, parameters, context.hostContext); !isProcessingOk(code)) {
        return code;
    }
    const IMetaDatenartVZApp& meta = *validator_.getMetaDatenartVZApp();
    const std::optional<int> emptyContexts = kontextPruefung_ ? reportEmptyContexts(block, meta, results) : 0;
    if (!emptyContexts) {
        return HostResultCode::InternalFailure;
    }
    // Declared before the findings, which keep a reference to it, so that it is destroyed after
    // them.
    const std::unique_ptr<const ZUBDaten> wrapper = kontextPruefung_ ? wrap(block, meta) : nullptr;
    ZubErgebnisAdapter findings(parameters, wrapper ? *wrapper : block, meta, results);
    try {
        runRules({&parameters, &block, &context, &findings}, mode);
    } catch (const durvanrules_39_0::ValidatorException& error) {
        logError("Aufruf des Validators scheiterte: ", error.what());
        return HostResultCode::InternalFailure;
    }
    return summarize(findings, *emptyContexts);
}

void ZubValidator::runRules(const ZubApplikationsbedingung::Run& run, const ValidierungsModus& mode) {
    // Must come before either check, since the rules may ask a condition as soon as they run.
    for (const auto& condition : conditions_) {
        condition->setContext(run);
    }
    ZubLoggerAdapter logger(run.context->hostContext);
    if (!run.parameters->isFirstPagePrint()) {
        validator_.checkAll(*run.block, conditionsByName_, *run.ergebnis, mode, logger);
        return;
    }
    std::vector<ZUBIdentifier> firstPage;
    collectErsteSeiteFelder("/ESt1A", *validator_.getMetaDatenartVZApp(), firstPage);
    IdentifierSet changed;
    // The set holds addresses of the vector's elements. It is filled only once the vector is
    // complete, because further growth could move them.
    for (const ZUBIdentifier& field : firstPage) {
        changed.insert(&field);
    }
    validator_.check(*run.block, changed, conditionsByName_, *run.ergebnis, mode, logger);
}

}  // namespace kalvo::zub2
