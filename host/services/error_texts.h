#pragma once

#include "sdk/plugin/vorgang.h"

namespace kalvo::host {

/// German texts for the errors that the plug-in reports by number. Threads may share it.
class ErrorTexts final : public plugin2::iface::IFehlerTextProvider {
public:
    std::string getFehlerText(int number) const override;
};

}  // namespace kalvo::host
