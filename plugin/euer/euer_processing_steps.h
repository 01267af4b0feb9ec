#pragma once

#include <string>

#include "plugin/steps/composite.h"
#include "runtime/core/api/validator.h"

namespace kalvo::euer {

/// The short name of the data kind that takes an EÜR over instead of declaring it.
inline constexpr char takeOverDataKind[] = "EUERDueKTX";

/// All that is done to an EÜR, in order: the checks, the rule run and the enrichments. It serves one request.
class EUERProcessingSteps final : public zub2::IProcessingStep {
public:
    /// `datenart` is the request's data kind. Throws `std::runtime_error` when the rule set lacks a field that a step
    /// needs.
    EUERProcessingSteps(const durvanrules_39_0::IZVValidator& validator, const std::string& datenart);

    HostResultCode process(zub2::iface::IVorgang& request, const zub2::ProcessingContext& context,
                           zub2::ZubResultCollection& results) override {
        return steps_.process(request, context, results);
    }

    int countStepsOfType(std::string_view typeName) const override { return steps_.countStepsOfType(typeName); }

private:
    zub2::ProcessingSteps steps_;
};

}  // namespace kalvo::euer
