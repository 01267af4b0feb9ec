/*
 * Checks how a tax notice is to be returned: the kind, key and address given in a declaration, and
 * whether they fit its attribute bescheid. One step tests the form and collects each violation as
 * a finding, so that the user sees them together. The other has the host judge the key itself and
 * refuses the request with a log line instead of a finding. That second step skips an absent key
 * and a key given with "nein", which are matters for the first.
 */
#include "plugin/steps/rueckuebermittlung_checks.h"

#include "comp/kalvozub2/logging/host_access.h"
#include "sdk/plugin/error_numbers.h"
#include "util/text/base64.h"
#include "util/text/conversions.h"
#include "util/text/trim.h"
#include "util/text/utf8.h"

namespace kalvo::zub2 {
namespace {

namespace errors = iface::errors;

// The manufacturer id for which the kind "PK" is accepted, whatever bescheid says.
constexpr int manufacturerWithKindPk = 200;
// Measured in bytes of the trimmed key. Anything shorter is taken for a manufacturer value and not
// for Base64.
constexpr std::size_t shortestPublicKey = 6;

/// A text with a limit to its characters. Only one that keeps the limit is trimmed.
struct LimitedText {
    // The limit counts the blanks too. "INTERNET" with one trailing blank has 9 characters, keeps
    // a limit of 10 and is trimmed. With three it has 11, counts as too long and keeps its blanks,
    // so it then fails the comparison with "INTERNET" as well. The view points into the caller's
    // text, which must outlive this object.
    LimitedText(std::string_view text, std::size_t limit)
        : tooLong(util::characterCount(text) > limit), value(tooLong ? text : util::trimView(text)) {}

    // Must stay declared before value: members are initialised in the order of declaration, and
    // value reads this one.
    bool tooLong;
    std::string_view value;
};

// One row of the rule table in CheckRueckuebermittlung: whether the rule is broken, the error
// number to report and the line for the log.
struct Violation {
    bool found;
    int number;
    std::string_view logText;
};

// Without "ja", which includes an empty bescheid, the kind must be empty. The default of -1 keeps
// a manufacturer id that is no number from matching.
bool isKindAllowed(std::string_view kind, std::string_view bescheid, const iface::IVorgangParameter& parameters) {
    return kind == (bescheid == "ja" ? "INTERNET" : "") ||
           (kind == "PK" && util::fromStringOrDefault(parameters.getManufacturerId(), -1) == manufacturerWithKindPk);
}

// Hands the code back so that callers can log and return in one expression.
HostResultCode refuseKey(HostResultCode code) {
    logError("Das Element <SchluesselRueckuebermittlung> enthaelt keinen gueltigen oeffentlichen Schluessel");
    return code;
}

HostResultCode checkManufacturerValue(const std::string& key, const std::string& manufacturerId,
                                      iface::IHostContext* context) {
    const auto hersteller = getHostService<iface::HostServiceId::Hersteller>(context);
    // A host without this service leads to a refusal, whereas checkPublicKey lets the key pass
    // when its validator is missing.
    if (!hersteller) {
        logInfo("Das Interface 'IHersteller' wird vom vorliegenden Kalvo-Kern nicht angeboten");
        return refuseKey(HostResultCode::InvalidPublicKey);
    }
    // checkValue takes no value of its own, so selectValue has to come directly before it for each
    // text.
    const auto isAccepted = [&](const std::string& value) {
        hersteller->selectValue(value);
        return hersteller->checkValue(iface::HerstellerQuery::StandsForPublicKey);
    };
    // Both the key and the manufacturer id must be accepted. If the key fails, the id is no longer
    // asked about.
    const bool isValid = callHost([&] { return isAccepted(key) && isAccepted(manufacturerId); });
    return isValid ? HostResultCode::Success : refuseKey(HostResultCode::InvalidPublicKey);
}

HostResultCode checkPublicKey(const std::string& key, iface::IHostContext* context) {
    const auto validator = getHostService<iface::HostServiceId::PublicKeyValidator>(context);
    if (!validator) {
        logWarning(
            "Das Element <SchluesselRueckuebermittlung> kann mit der vorliegenden Version des Kalvo-Kerns nicht "
            "geprueft werden");
        return HostResultCode::Success;
    }
    std::string bytes;
    // Malformed Base64 arrives as an exception and is turned into a code here, so the validator is
    // given decoded bytes only.
    try {
        bytes = util::base64Decode(key);
    } catch (const std::exception& error) {
        logError(
            "Die Daten im Element <SchluesselRueckuebermittlung> liegen nicht in einer gueltigen Base64-Kodierung "
            "vor: ",
            error.what());
        return HostResultCode::InvalidPublicKey;
    }
    const HostResultCode verdict = callHost([&] { return validator->validate(bytes); });
    // The host's own code is passed on, so callers can see other refusals than InvalidPublicKey.
    return verdict == HostResultCode::Success ? verdict : refuseKey(verdict);
}

}  // namespace

HostResultCode CheckRueckuebermittlung::process(iface::IVorgangParameter& parameters, ZUBErklDaten& declaration,
                                                const ProcessingContext& context, ZubResultCollection& results) {
    const LimitedText kind(declaration.getArtRueckuebermittlung(), 10);
    const LimitedText key(declaration.getSchluesselRueckuebermittlung(), 2997);
    const std::string& address = declaration.getAdresseRueckuebermittlung();
    const std::string_view bescheid = util::trimView(declaration.getBescheid());
    // Only version "2" of the declaration makes bescheid mandatory. With other versions an empty
    // bescheid is accepted and the kind must then be empty, apart from "PK".
    const bool needsBescheid = util::trimView(declaration.getErklaerungVersion()) == "2";
    // All conditions are evaluated up front and independently, so one cause can break several
    // rules: version 2 with an empty bescheid gives both bescheidMissing and bescheidInvalid. The
    // order of the rows is the order of the findings. The address is compared untrimmed, so with
    // "nein" an address of blanks is reported, while a short key of blanks counts as empty.
    const Violation violations[] = {
        {kind.tooLong, errors::returnKindTooLong, "Element <ArtRueckuebermittlung> ist laenger als 10 Zeichen"},
        {needsBescheid && bescheid.empty(), errors::bescheidMissing,
         "Das Attribut bescheid des Elements <Rueckuebermittlung> ist leer"},
        {needsBescheid && bescheid != "ja" && bescheid != "nein", errors::bescheidInvalid,
         "Das Attribut bescheid des Elements <Rueckuebermittlung> weder \"ja\" noch \"nein\""},
        {!isKindAllowed(kind.value, bescheid, parameters), errors::returnKindInvalid,
         "Falls eine Bescheidabholung gewünscht ist, darf das Element <ArtRueckuebermittlung> nur den Wert "
         "\"INTERNET\" enthalten, andernfalls muss es leer sein"},
        {key.tooLong, errors::returnKeyTooLong,
         "Das Element <SchluesselRueckuebermittlung> ist laenger als 2997 Zeichen"},
        {bescheid == "ja" && key.value.empty() && parameters.getOperationName() == "send-NoSig",
         errors::returnKeyMissing,
         "Das Element <SchluesselRueckuebermittlung> ist leer obwohl der Vorgang send-NoSig ist"},
        {bescheid == "nein" && !key.value.empty(), errors::returnKeyUnwanted,
         "Das Element <SchluesselRueckuebermittlung> ist nicht leer obwohl das Attribut bescheid des Elements "
         "<Rueckuebermittlung> den Wert \"nein\" hat"},
        {util::characterCount(address) > 290, errors::returnAddressTooLong,
         "Das Element <AdresseRueckuebermittlung> ist laenger als 290 Zeichen"},
        {bescheid == "nein" && !address.empty(), errors::returnAddressUnwanted,
         "Das Element <AdresseRueckuebermittlung> ist nicht leer, obwohl das Attribut bescheid des Elements "
         "<Rueckuebermittlung> den Wert \"nein\" hat"},
    };
    HostResultCode code = HostResultCode::Success;
    // Does not stop at the first hit. reportError gives ErrorsFound each time, so overwriting the
    // code loses nothing.
    for (const Violation& violation : violations) {
        if (violation.found) {
            logError(violation.logText);
            code = reportError(violation.number, declaration, context, results);
        }
    }
    return code;
}

HostResultCode CheckSchluesselRueckuebermittlung::process(iface::IVorgangParameter& parameters,
                                                          ZUBErklDaten& declaration, const ProcessingContext& context,
                                                          ZubResultCollection& /*results*/) {
    const std::string key(util::trimView(declaration.getSchluesselRueckuebermittlung()));
    if (key.empty() || util::trimView(declaration.getBescheid()) == "nein") {
        return HostResultCode::Success;
    }
    // A key of 5 bytes goes to the manufacturer check, one of 6 to the Base64 and validator path.
    if (key.size() < shortestPublicKey) {
        return checkManufacturerValue(key, parameters.getManufacturerId(), context.hostContext);
    }
    return checkPublicKey(key, context.hostContext);
}

}  // namespace kalvo::zub2
