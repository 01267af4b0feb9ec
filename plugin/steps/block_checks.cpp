/*
 * Checks the header data and fields of one block, each check being a step of its own. There are
 * two kinds of outcome: errors go into the result collection through reportError or addFehler,
 * while refusals are only logged or returned as a code such as InternalFailure or
 * InvalidRecipient. A step written for the general block type casts it where it needs a
 * declaration. The steps keep nothing between calls beyond what their constructors received.
 */
#include "plugin/steps/block_checks.h"

#include "comp/kalvozub2/logging/host_logger.h"
#include "sdk/plugin/error_numbers.h"
#include "util/text/conversions.h"
#include "util/text/cut.h"
#include "util/text/trim.h"

namespace kalvo::zub2 {
namespace {

namespace errors = iface::errors;

enum class Origin { Sender, Enrichment, Unknown };

/// Who may fill the field.
Origin originOf(const std::string& name, const IMetaDatenartVZApp& meta) {
    const IMetaFeld* field = findMetaFeld(name, meta);
    if (field == nullptr) {
        return Origin::Unknown;
    }
    const std::string& mark = field->get(IMetaFeld::KEY_EingefuegtKennzeichen);
    // Only the marks J and P reserve a field for enrichment. Any other mark, an empty one
    // included, leaves it to the sender.
    return mark == "J" || mark == "P" ? Origin::Enrichment : Origin::Sender;
}

bool isKnownTaxOffice(std::string_view text, const iface::IDefdaten& defdaten) {
    const std::optional<int> office = util::tryFromString<int>(text);
    // A text that gives no number counts as unknown. The test of `office` must come first, since
    // an empty optional may not be dereferenced.
    return office && defdaten.isFinanzamtBekannt(*office);
}

}  // namespace

HostResultCode CheckAuthentification::process(iface::IVorgangParameter& parameters, ZUBDaten& block,
                                              const ProcessingContext& context, ZubResultCollection& results) {
    const bool isFilled = !util::trimView(block.getWert(&field_)).empty();
    // Equal flags mean that all is in order: filled and authenticated, or empty and not
    // authenticated. Past this line they differ, so `isFilled` alone tells which of the two errors
    // applies.
    if (isFilled == parameters.isAuthenticated()) {
        return HostResultCode::Success;
    }
    const int number = isFilled ? errors::authenticationFieldUnwanted : errors::authenticationFieldMissing;
    return reportError(number, block, context, results);
}

HostResultCode CheckNotParsableUntersachbereiche::process(iface::IVorgangParameter& /*parameters*/, ZUBDaten& block,
                                                          const ProcessingContext& /*context*/,
                                                          ZubResultCollection& results) {
    const auto* declaration = dynamic_cast<const ZUBErklDaten*>(&block);
    if (declaration == nullptr) {
        return HostResultCode::InternalFailure;
    }
    const auto& fields = declaration->getNotParsableUntersachbereiche();
    SharedTextPool texts;
    for (const auto& [field, usbText] : fields) {
        results.addFehler({
            .nutzdatenticket = texts.share(block.getNutzdatenTicket()),
            .feldidentifikator = getFeldName(field),
            .mehrfachzeilenindex = std::to_string(field.getIndexes().back()),
            .lfdNrVordruck = std::to_string(field.getIndexes().front()),
            .untersachbereich = usbText,
            .privateKennnummer = texts.share(declaration->getPrivateKennnummer(field)),
            .regelName = formalCheckRuleName,
            .fachlicheId = "keinUsbAngegeben",
            .text = joinParts("Für das Feld '$", block.getPfadText(&field), '@', usbText,
                              "$' wurde kein oder ein ungültiger USB angegeben."),
        });
    }
    return fields.empty() ? HostResultCode::Success : HostResultCode::ErrorsFound;
}

HostResultCode CheckErklEmpfaenger::process(iface::IVorgangParameter& /*parameters*/, ZUBErklDaten& declaration,
                                            const ProcessingContext& context, ZubResultCollection& results) {
    const std::string_view recipient = util::trimView(declaration.getEmpfaenger());
    const std::string_view id = util::trimView(declaration.getEmpfaengerId());
    HostResultCode code = HostResultCode::Success;
    // Id L is reported as a missing recipient even when a text is given. It then leaves at the
    // next test, because only for id F is the recipient compared with tax offices.
    if (recipient.empty() || id == "L") {
        code = reportError(errors::recipientMissing, declaration, context, results);
    }
    if (id != "F") {
        return code;
    }
    // For OrdNrArt S the recipient must equal the start of the trimmed tax number: StNr
    // 1234567890123 requires the recipient 1234.
    if (declaration.getOrdNrArt() == "S" && recipient != util::left(util::trimView(declaration.getStNr()), 4)) {
        code = reportError(errors::recipientDiffersFromTaxNumber, declaration, context, results);
    }
    // This refusal replaces a code set above, but the errors reported so far stay in the results.
    if (!isKnownTaxOffice(recipient, context.defdaten)) {
        logError("Ungueltiger Eintrag im Empfaenger im NutzdatenHeader");
        return HostResultCode::InvalidRecipient;
    }
    return code;
}

HostResultCode CheckEingefuegtKennzeichen::process(iface::IVorgangParameter& /*parameters*/, ZUBDaten& block,
                                                   const ProcessingContext& /*context*/,
                                                   ZubResultCollection& /*results*/) {
    HostResultCode code = HostResultCode::Success;
    const FieldMap& fields = block.getFelder();
    // The loop header has no increment because the stride depends on the origin found. An unknown
    // field only causes a warning and leaves the code alone. A reserved one sets the code, which
    // later fields in order do not reset, and the loop goes on so that further ones are logged
    // too.
    for (auto entry = fields.begin(); entry != fields.end();) {
        const std::string& name = entry->first.getName();
        Origin origin = Origin::Unknown;
        try {
            origin = originOf(name, meta_);
        } catch (const std::runtime_error& error) {
            logMetaFailure(name, error);
            return HostResultCode::InternalFailure;
        }
        // The values of a field that is in order need no visit; of the others, each gets its line.
        entry = origin == Origin::Sender ? fields.nextField(entry) : std::next(entry);
        if (origin == Origin::Unknown) {
            logWarning("Unbekanntes Feld \"", name,
                       "\" - Meta-Informationen nicht gefunden, evtl. ist der XML-Datensatz nicht korrekt aufgebaut.");
        } else if (origin == Origin::Enrichment) {
            logError("Nutzdaten enthalten das Feld \"", name, "\" mit dem Eingefuegt-Kennzeichen \"J\" oder \"P\"");
            code = HostResultCode::InsertedFieldDelivered;
        }
    }
    return code;
}

void logMetaFailure(const std::string& name, const std::runtime_error& error) {
    logError("Unerwarteter Fehler beim Zugriff auf die Meta-Informationen zu \"", name, "\" : ", error.what());
}

}  // namespace kalvo::zub2
