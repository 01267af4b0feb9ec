#pragma once

#include "sdk/print/fixation.h"

namespace kalvo::print2 {

/// The fixation that declarations share: runs `BaseFixation2`, whose exceptions pass, and adds the variables that come
/// from the declaration's header. It exports nothing unless the block is a declaration, and keeps no state.
class ErklVorbereitung final : public FormatFixationExternalClass {
public:
    void evaluate(FormatState& state, std::span<const std::string> names, const SimplyTypedMap& parameters,
                  SimplyTypedMap& exports) override;
    void finish(FormatState& /*state*/) override {}
};

}  // namespace kalvo::print2
