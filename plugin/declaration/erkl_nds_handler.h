#pragma once

#include "plugin/declaration/erkl_handler.h"

namespace kalvo::zub2 {

/// The NDS form: a Feld takes its form instance from the Vordruck around it and its sub-area from the Kz inside it.
class ErklNdsHandler final : public ErklHandler {
public:
    using ErklHandler::ErklHandler;

private:
    bool handleFeldElemente(const StartTag& tag) override;
    void leave(Element element) override;
    bool acceptsTeleNummer() const override { return true; }

    void handleVordruckChild(const StartTag& tag);
    void readVordruckAttributes(const StartTag& tag);
    void readFeldAttributes(const StartTag& tag);
    void readKzAttributes(const StartTag& tag);
};

}  // namespace kalvo::zub2
