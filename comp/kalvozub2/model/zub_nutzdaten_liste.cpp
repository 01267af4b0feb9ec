/*
 * Logs a delivery as its block count, followed by each block's own content under a heading that
 * counts from 1.
 */
#include "comp/kalvozub2/model/zub_nutzdaten_liste.h"

#include "comp/kalvozub2/logging/host_logger.h"

namespace kalvo::zub2 {

void ZUBNutzdatenListe::logContent() const {
    logInfo("ZUBNutzdatenListe  Nutzdatenliste mit ", size(), " Nutzdatensaetzen:");
    for (std::size_t position = 0; position < size(); ++position) {
        logDebug("ZUBNutzdatenListe  - ", position + 1, ". Nutzdatensatz:");
        at(position).logContent();
    }
}

}  // namespace kalvo::zub2
