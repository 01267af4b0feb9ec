#pragma once

#include "sdk/print/variables.h"

namespace kalvo::print2 {

/// An object that the template configures with parameters.
class KALVO_SDK_API XMLConfigComponent : public BaseObject {
public:
    const SimplyTypedMap& getParameters() const { return parameters_; }
    void setParameters(SimplyTypedMap parameters) { parameters_ = std::move(parameters); }

private:
    SimplyTypedMap parameters_;
};

}  // namespace kalvo::print2
