#pragma once

#include <string>

#include "runtime/fieldtypes/transform/wert_transformation.h"

namespace durvanrules_39_0 {

/// Rewrites a date in the target's pattern, if asked a year later. Any target that is no date gets the value as it is.
class WertTransformationDatum final : public WertTransformation {
public:
    WertTransformationDatum();

private:
    std::string transform(const std::string& value, const KonvertierungsInformation& information,
                          const IMetaFeld& quellFeld, const IMetaFeld& zielFeld) const override;
};

/// Rewrites both dates of a range, and the separator between them, for a target that is a range too.
class WertTransformationDatumBereich final : public WertTransformation {
public:
    WertTransformationDatumBereich();

private:
    std::string transform(const std::string& value, const KonvertierungsInformation& information,
                          const IMetaFeld& quellFeld, const IMetaFeld& zielFeld) const override;
};

}  // namespace durvanrules_39_0
