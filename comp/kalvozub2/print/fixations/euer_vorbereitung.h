#pragma once

#include "sdk/print/fixation.h"

namespace kalvo::euer {

/// The fixation of the EUER: all that `ErklVorbereitung` exports, with this plug-in's name and version, and the
/// adviser who took part. It keeps no state.
class EUERVorbereitung final : public print2::FormatFixationExternalClass {
public:
    void evaluate(print2::FormatState& state, std::span<const std::string> names,
                  const print2::SimplyTypedMap& parameters, print2::SimplyTypedMap& exports) override;
    void finish(print2::FormatState& /*state*/) override {}
};

}  // namespace kalvo::euer
