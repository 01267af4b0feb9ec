/*
 * Adds values to a block or declaration, taken from its header, the host's data or a random
 * choice. A missing source value mostly just leaves the target field out; only an order key of the
 * wrong length refuses the declaration. AnreichernESt1A copies the tele number that the
 * declaration holds at that moment, so AnreichernTeleNummer has to run before it.
 */
#include "plugin/steps/block_enrichments.h"

#include "comp/kalvozub2/logging/host_logger.h"
#include "util/random_generator.h"
#include "util/text/trim.h"
#include "util/text/utf8.h"

namespace kalvo::zub2 {
namespace {

constexpr std::size_t teleNummerLength = 3;
constexpr std::size_t orderKeyLength = 13;
constexpr std::size_t keyFieldLength = 999;

/// Removes as many whole characters from the front of `key` as a field holds. Unlike `util::takeLeft`, it keeps those
/// of four bytes intact.
std::string_view takeKeyField(std::string_view& key) {
    // Each round takes one byte and then all continuation bytes after it, so a character counts
    // once whatever its length and is not split. For example, 999 letters of two bytes each make a
    // piece of 1998 bytes.
    std::size_t end = 0;
    for (std::size_t taken = 0; taken < keyFieldLength && end < key.size(); ++taken) {
        ++end;
        while (end < key.size() && util::isContinuationByte(key[end])) {
            ++end;
        }
    }
    // The exchange returns the old view while `key` moves on to the rest. With no text left, both
    // are empty.
    return std::exchange(key, key.substr(end)).substr(0, end);
}

std::string_view bescheidCode(const ZUBErklDaten& declaration) {
    // An empty result makes the caller leave the field out. Only version 2 with an exact ja or
    // nein, after trimming, gives a code.
    if (util::trimView(declaration.getErklaerungVersion()) != "2") {
        return "";
    }
    const std::string_view bescheid = util::trimView(declaration.getBescheid());
    if (bescheid == "ja") {
        return "1";
    }
    return bescheid == "nein" ? "2" : "";
}

}  // namespace

HostResultCode AnreichernContent::process(iface::IVorgangParameter& /*parameters*/, ZUBDaten& block,
                                          const ProcessingContext& /*context*/, ZubResultCollection& /*results*/) {
    // The trimmed value is only a view of the text behind the getter, so it is copied into a
    // string of its own for the field.
    if (const std::string_view value = util::trimView((block.*getter_)()); !value.empty()) {
        block.addWert(target_, std::string(value));
    }
    return HostResultCode::Success;
}

std::string generateTeleNummer(const std::set<std::string>& forbidden) {
    return util::RandomGenerator().randomString(teleNummerLength, forbidden);
}

HostResultCode AnreichernTeleNummer::process(iface::IVorgangParameter& /*parameters*/, ZUBErklDaten& declaration,
                                             const ProcessingContext& context, ZubResultCollection& results) {
    logDebug("Telenummer wird generiert");
    // Drawn once and then shared, because the declaration, the results and the optional field must
    // carry the same number.
    const std::string teleNummer = generateTeleNummer(context.defdaten.getVerboteneTeleNummern());
    declaration.setTeleNummer(teleNummer);
    results.setTelenummer(teleNummer);
    if (writeField_) {
        declaration.addWert(ZUBIdentifier::firstInstance("/Vorsatz/TeleNummer"), teleNummer);
    }
    return HostResultCode::Success;
}

HostResultCode AnreichernDrucksteuernummer::process(iface::IVorgangParameter& /*parameters*/, ZUBErklDaten& declaration,
                                                    const ProcessingContext& context,
                                                    ZubResultCollection& /*results*/) {
    if (!declaration.containsWert(source_)) {
        return HostResultCode::Success;
    }
    std::string printForm;
    // A failed conversion costs only the target field: it is logged, and the step still ends with
    // Success.
    if (context.defdaten.getDruckSteuernummer(declaration.getWert(&source_), printForm) == HostResultCode::Success) {
        declaration.addWert(target_, std::move(printForm));
    } else {
        logWarning("Erzeugung der landesspezifischen Drucksteuernummer fehlgeschlagen.");
    }
    return HostResultCode::Success;
}

HostResultCode AnreichernOrdnungsbegriff::process(iface::IVorgangParameter& parameters, ZUBErklDaten& declaration,
                                                  const ProcessingContext& context, ZubResultCollection& results) {
    if (declaration.getOrdNrArt() != "O") {
        return HostResultCode::Success;
    }
    logInfo("Neuaufnahme einer Erklaerungssteuer");
    const std::string key = builder_->getOrdnungsbegriff(parameters, declaration, context);
    // The length is checked before anything is stored, so a refused key reaches neither the
    // declaration nor the results.
    if (key.size() != orderKeyLength) {
        logError("Ordnungsmerkmal ist nicht 13 Zeichen lang");
        return HostResultCode::InternalFailure;
    }
    if (writeField_) {
        declaration.addWert(ZUBIdentifier::firstInstance("/Vorsatz/Ordnungsbegriff", /*countLevels=*/true), key);
    } else {
        declaration.setStNr(key);
    }
    results.setOrdnungsbegriff(key);
    return HostResultCode::Success;
}

HostResultCode AnreichernESt1A::process(iface::IVorgangParameter& /*parameters*/, ZUBErklDaten& declaration,
                                        const ProcessingContext& /*context*/, ZubResultCollection& /*results*/) {
    logDebug("Anreichern der Telenummer und der Rueckuebermittlungsdaten bei einer Erklaerungssteuer");
    const auto storeUnlessEmpty = [&](const char* field, std::string_view value) {
        if (!value.empty()) {
            declaration.addWert(identifierOf(field, meta_), std::string(value));
        }
    };
    // Stored even when empty, unlike the fields that follow.
    declaration.addWert(identifierOf("0100070", meta_), declaration.getTeleNummer());
    storeUnlessEmpty("0100071", declaration.getArtRueckuebermittlung());
    storeUnlessEmpty("0100072", declaration.getAdresseRueckuebermittlung());
    std::string_view key = declaration.getSchluesselRueckuebermittlung();
    // These three lines must stay in this order, since each takeKeyField call shortens `key`. A
    // key of 2500 single-byte characters is spread as 999, 999 and 502. One of at most 999 fills
    // the first field alone, and the other two are left out.
    storeUnlessEmpty("0100073", takeKeyField(key));
    storeUnlessEmpty("0100074", takeKeyField(key));
    storeUnlessEmpty("0100075", key);
    storeUnlessEmpty("0100076", bescheidCode(declaration));
    return HostResultCode::Success;
}

}  // namespace kalvo::zub2
