#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include "comp/kalvozub2/model/meta_lookup.h"
#include "plugin/steps/processing_step.h"

namespace kalvo::zub2 {

/// Reports a field that is not filled exactly when the transmission is authenticated.
class CheckAuthentification final : public INutzdatenProcessingStep {
public:
    explicit CheckAuthentification(ZUBIdentifier field) : field_(std::move(field)) {}

    HostResultCode process(iface::IVorgangParameter& parameters, ZUBDaten& block, const ProcessingContext& context,
                           ZubResultCollection& results) override;

private:
    ZUBIdentifier field_;
};

/// Reports each field whose sub-area could not be read. It refuses a block that is no declaration.
class CheckNotParsableUntersachbereiche final : public INutzdatenProcessingStep {
public:
    HostResultCode process(iface::IVorgangParameter& parameters, ZUBDaten& block, const ProcessingContext& context,
                           ZubResultCollection& results) override;
};

/// Reports a recipient that is no tax office or not the one of the tax number, and refuses an unknown tax office.
class CheckErklEmpfaenger final : public IErklProcessingStep {
public:
    HostResultCode process(iface::IVorgangParameter& parameters, ZUBErklDaten& declaration,
                           const ProcessingContext& context, ZubResultCollection& results) override;
};

/// Refuses a block that holds a field which only the enrichments may fill.
class CheckEingefuegtKennzeichen final : public INutzdatenProcessingStep {
public:
    explicit CheckEingefuegtKennzeichen(const IMetaDatenartVZApp& meta) : meta_(meta) {}

    HostResultCode process(iface::IVorgangParameter& parameters, ZUBDaten& block, const ProcessingContext& context,
                           ZubResultCollection& results) override;

private:
    const IMetaDatenartVZApp& meta_;
};

/// Logs that the meta data failed when asked for `name`.
void logMetaFailure(const std::string& name, const std::runtime_error& error);

}  // namespace kalvo::zub2
