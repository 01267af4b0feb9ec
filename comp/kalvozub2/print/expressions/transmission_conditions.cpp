/*
 * Judges from the global print variables whether a printout is for the tax office, is not, or
 * belongs to a signed transmission. The operating mode must be stored before these conditions run,
 * which BaseFixation2::exportOperatingMode does. In client mode, a live print marked "nein" meets
 * the first condition, and one marked "ja" the second.
 */
#include "comp/kalvozub2/print/expressions/transmission_conditions.h"

#include "comp/kalvozub2/print/export_names.h"
#include "comp/kalvozub2/print/print_log.h"
#include "sdk/print/variable_names.h"

namespace kalvo::print2 {
namespace {

// Has the integer type of the stored print mode, so the two can be compared without a cast.
constexpr auto liveMode = static_cast<std::int32_t>(PrintMode::Live);

// Nothing, with a log line, when it is not known.
std::optional<std::string> operatingModeOf(const FormatStateVariables& globals) {
    auto mode = globals.getStringVariable(exported::operatingMode);
    // BaseFixation2 stores "unbekannt" for a mode it does not recognise; here that counts the same
    // as no mode at all.
    if (mode && mode != "unbekannt") {
        return mode;
    }
    logError(
        "Es liegt keine Information ueber den Betriebsmodus vor - wird ignoriert bzw. es wird davon ausgegangen, dass fuer FA bestimmt ist");
    return std::nullopt;
}

}  // namespace

bool Bedingung_fuerFABestimmt::evaluate(const FormatState& state) const {
    const auto* globals = getVariables(state, Scope::Global);
    if (globals == nullptr || getDataSetService(state) == nullptr) {
        return false;
    }
    const auto operatingMode = operatingModeOf(*globals);
    if (operatingMode == "server") {
        return false;
    }
    // Without a known operating mode the printout is taken to be for the tax office, whatever the
    // other two variables say. In a known mode, a missing print mode or signature mark gives
    // false.
    const bool assumed = !operatingMode;
    const auto printMode = globals->getIntVariable(getKALVOPRINT2_CONTEXT_PRINT_MODE());
    const auto isSigned = globals->getStringVariable(exported::isSigned);
    if (!printMode || !isSigned) {
        logError(">", getKALVOPRINT2_CONTEXT_PRINT_MODE(), "< oder >", exported::isSigned, "< ist nicht gesetzt");
        return assumed;
    }
    return assumed || (printMode == liveMode && isSigned != "ja");
}

bool Bedingung_nichtFuerFABestimmt::evaluate(const FormatState& state) const {
    const auto* globals = getVariables(state, Scope::Global);
    if (globals == nullptr || getDataSetService(state) == nullptr || operatingModeOf(*globals) == "server" ||
        globals->getText(documentTypeVariable) == "FZD") {
        return false;
    }
    // A missing print mode counts as live, so the signature mark decides. A preview returns true
    // here without a look at the signature.
    if (globals->getIntVariable(getKALVOPRINT2_CONTEXT_PRINT_MODE()).value_or(liveMode) != liveMode) {
        return true;
    }
    const auto isSigned = globals->getStringVariable(exported::isSigned);
    if (!isSigned) {
        logError(
            "Es liegt keine Information vor, ob der Steuerfall signiert ist - wird ignoriert bzw. es wird davon ausgegangen, dass fuer FA bestimmt ist");
    }
    return isSigned == "ja";
}

bool Bedingung_mitSendAuthVersendet::evaluate(const FormatState& state) const {
    const auto* globals = getVariables(state, Scope::Global);
    // The date only has to be present; its value is not examined.
    return globals != nullptr && getDataSetService(state) != nullptr &&
           globals->hasVariable(exported::transmissionDate) && globals->getText(exported::isSigned) == "ja";
}

}  // namespace kalvo::print2
