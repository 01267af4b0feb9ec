#pragma once

#include "plugin/declaration/erkl_handler.h"

namespace kalvo::zub2 {

/// The ZDS form: a Feld carries all that names it but its sub-area, which is the Usb element around it.
class ErklZdsHandler final : public ErklHandler {
public:
    using ErklHandler::ErklHandler;

private:
    bool handleFeldElemente(const StartTag& tag) override;
    void leave(Element element) override;
    bool acceptsTeleNummer() const override { return false; }

    void readUsbAttributes(const StartTag& tag);
    void readFeldAttributes(const StartTag& tag);
};

}  // namespace kalvo::zub2
