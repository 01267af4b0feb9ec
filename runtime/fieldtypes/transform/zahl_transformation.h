#pragma once

#include <string>
#include <vector>

#include "runtime/fieldtypes/transform/wert_transformation.h"

namespace durvanrules_39_0 {

/// Rounds a number to a whole one or changes its sign, and writes it with the target's places and separator.
class WertTransformationZahl final : public WertTransformation {
public:
    WertTransformationZahl();

private:
    std::string transform(const std::string& value, const KonvertierungsInformation& information,
                          const IMetaFeld& quellFeld, const IMetaFeld& zielFeld) const override;
};

/// The sum of some values of a field, written as a value of that field with at most four decimal places. Throws
/// std::runtime_error when it is too large to be exact.
std::string summiere(const std::vector<std::string>& values, const IMetaFeld& feld);

}  // namespace durvanrules_39_0
