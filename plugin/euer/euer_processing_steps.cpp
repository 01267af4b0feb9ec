/*
 * Assembles the chain of steps that an EÜR request passes through. Steps for the whole request
 * come first, then a loop that holds the steps for the data blocks, and last the steps that set
 * the recipient, which depend on the data kind. Steps for declarations are collected in named
 * groups and joined to the block steps through an adapter.
 */
#include "plugin/euer/euer_processing_steps.h"

#include <memory>

#include "plugin/euer/euer_ordnungsmerkmal.h"
#include "plugin/rule_run/zub_validator.h"
#include "plugin/steps/block_checks.h"
#include "plugin/steps/block_enrichments.h"
#include "plugin/steps/check_vorsatz.h"
#include "plugin/steps/delivery_checks.h"
#include "plugin/steps/request_enrichments.h"
#include "plugin/steps/step_adapters.h"

namespace kalvo::euer {
namespace {

using namespace zub2;

std::unique_ptr<ErklProcessingSteps> vorsatzChecks() {
    auto steps = std::make_unique<ErklProcessingSteps>("Spezielle Vorsatz-Checks für die EUER");
    steps->add<CheckErklEmpfaenger>();
    return steps;
}

std::unique_ptr<ErklProcessingSteps> enrichments(const IMetaDatenartVZApp& meta) {
    auto steps = std::make_unique<ErklProcessingSteps>("Anreicherungen für die EUER");
    // Must come before the order key, since `EUEROrdnungsmerkmal` reads the tele number from the
    // declaration and logs an error if there is none.
    steps->add<AnreichernTeleNummer>(/*writeField=*/false);
    steps->add<AnreichernDrucksteuernummer>(identifierOf("6000026", meta), identifierOf("6000027", meta));
    steps->add<AnreichernOrdnungsbegriff>(std::make_unique<EUEROrdnungsmerkmal>(meta), /*writeField=*/false);
    steps->add<AnreichernESt1A>(meta);
    return steps;
}

std::unique_ptr<NutzdatenProcessingSteps> blockSteps(const IZVValidator& validator) {
    // The pointer is followed without a test, so the validator must have meta data. Steps keep
    // references to it, so it must outlive them.
    const IMetaDatenartVZApp& meta = *validator.getMetaDatenartVZApp();
    auto steps = std::make_unique<NutzdatenProcessingSteps>();
    steps->add<CheckAuthentification>(identifierOf("6000021", meta));
    steps->add<CheckVorsatz>();
    steps->add<CheckNotParsableUntersachbereiche>();
    steps->add<ErklProcessingStepAdapter>(vorsatzChecks());
    steps->add<CheckEingefuegtKennzeichen>(meta);
    steps->add<AnreichernContent>(&ZUBDaten::getEmpfaenger, identifierOf("Bundesfinanzamtsnummer", meta));
    // `add` returns the new step, which lets the condition be attached to the validator directly.
    steps->add<ZubValidator>(validator, /*kontextPruefung=*/false)
        .addApplikationsbedingung("Bescheid_gewuenscht", std::make_unique<CheckBescheid>());
    // Placed after the rule run, so the rules judge the block before the tele number and order key
    // are added.
    steps->add<ErklProcessingStepAdapter>(enrichments(meta));
    return steps;
}

}  // namespace

EUERProcessingSteps::EUERProcessingSteps(const IZVValidator& validator, const std::string& datenart)
    : steps_(datenart + "-Verarbeitung") {
    steps_.add<NoSammeldatenAllowed>();
    steps_.add<CheckNutzdatenTickets>();
    steps_.add<CheckPrintWriteAccess>();
    steps_.add<LoopNutzdaten>(blockSteps(validator));
    // Any name other than exactly "EUERDueKTX" takes the second branch. The take-over gets a fixed
    // recipient, written through the request parameters' setters.
    if (datenart == takeOverDataKind) {
        steps_.add<AnreichernControlData>(&iface::IVorgangParameter::setRecipientKind, "L");
        steps_.add<AnreichernControlData>(&iface::IVorgangParameter::setRecipient, "OP");
    } else {
        steps_.add<AnreichernEmpfaenger>();
    }
}

}  // namespace kalvo::euer
