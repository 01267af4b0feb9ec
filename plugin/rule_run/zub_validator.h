#pragma once

#include <memory>
#include <string>
#include <vector>

#include "plugin/steps/applikationsbedingung.h"
#include "plugin/steps/processing_step.h"
#include "runtime/core/api/validator.h"

namespace kalvo::zub2 {

using durvanrules_39_0::IZVValidator;

/// Runs a rule set over a block: all of it or, for a first-page print, the rules of that page's fields.
class ZubValidator final : public INutzdatenProcessingStep {
public:
    /// With `kontextPruefung`, an entry that names a container instead of a field is an error.
    ZubValidator(const IZVValidator& validator, bool kontextPruefung)
        : validator_(validator), kontextPruefung_(kontextPruefung) {}

    /// Lets the rules ask for `condition` by this name, in place of an earlier one.
    void addApplikationsbedingung(const std::string& name, std::unique_ptr<ZubApplikationsbedingung> condition);

    HostResultCode process(iface::IVorgangParameter& parameters, ZUBDaten& block, const ProcessingContext& context,
                           ZubResultCollection& results) override;

private:
    /// Throws what the rule set throws.
    void runRules(const ZubApplikationsbedingung::Run& run, const durvanrules_39_0::ValidierungsModus& mode);

    const IZVValidator& validator_;
    bool kontextPruefung_;
    std::vector<std::unique_ptr<ZubApplikationsbedingung>> conditions_;
    durvanrules_39_0::ApplikationsBedingungen conditionsByName_;
};

}  // namespace kalvo::zub2
