/*
 * Checks the file numbers of unit-value assessments and converts them between stored digits and
 * typed form. The rules come from the table behind ewAzStates: the leading digits of a stored
 * number, or the abbreviation after "@" in a typed one, select a row, which supplies layout,
 * offices and check-digit method. The definition data serve only to confirm the abbreviation of a
 * typed number. Converting a typed number tests its form alone; office and check digit are tested
 * by pruefe.
 */
#include "runtime/fieldtypes/verifiers/unit_value_numbers.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/core/text/strings.h"
#include "runtime/core/values/pattern.h"
#include "runtime/fieldtypes/check_digits.h"
#include "runtime/fieldtypes/defdaten_steuernummer.h"
#include "runtime/fieldtypes/error_lookup.h"
#include "runtime/fieldtypes/verifiers/unit_value_states.h"

namespace durvanrules_39_0 {
namespace {

constexpr std::size_t officeDigits = 4;
// The "-" must stay last: displayPattern puts these characters into a regular-expression class,
// where a "-" between two others would mean a range.
constexpr std::string_view separators = " /.-";

template <typename T>
const EWAzState* findState(T EWAzState::*member, T wanted) {
    const auto state = std::ranges::find(ewAzStates(), wanted, member);
    return state != ewAzStates().end() ? &*state : nullptr;
}

// The table has only 5 and 9 as one-digit state numbers: "5101" is looked up as 5, "1127" as 11.
const EWAzState* stateOfStored(std::string_view value) {
    const std::size_t stateDigits = value.starts_with('5') || value.starts_with('9') ? 1 : 2;
    return findState(&EWAzState::number, toLong(value.substr(0, stateDigits)));
}

// The digits are tested first because the plausibility functions read fixed positions.
bool fitsLayout(std::string_view value, const EWAzState::Layout& layout) {
    return isDigits(value, layout.storedLength) && (layout.isPlausible == nullptr || layout.isPlausible(value));
}

bool hasOffice(const EWAzState& state, int office) {
    return std::ranges::any_of(state.offices,
                               [&](OfficeRange range) { return office >= range.first && office <= range.last; });
}

// For BE both "25/123/45678@BE" and "2512345678@BE" match, since each "_" becomes an optional
// separator.
const Pattern& displayPattern(const EWAzState& state) {
    const std::string office = R"(\d{)" + std::to_string(state.shownOfficeDigits) + "}_";
    const std::string pattern = office + std::string(state.layout.groups) + R"(\d@[A-Z]{2})";
    return cachedPattern(replaceAll(pattern, "_", "[" + std::string(separators) + "]?"));
}

std::string messageFor(FehlerId id) {
    return std::string(
        UtilFehlerLookup().getFehlerText(IFeldtypVordefiniertFehlerIds::ungueltigesEinheitswertAktenzeichen, id));
}

}  // namespace

FehlerId EWAzVerifier::pruefe(std::string_view value, const IDefdatenSteuernummer*) const {
    const EWAzState* state = stateOfStored(value);
    if (state == nullptr || !fitsLayout(value, state->layout)) {
        return FehlerId::EWAzAufbau;
    }
    if (!hasOffice(*state, toLong(value.substr(0, officeDigits)))) {
        return FehlerId::EWAzFinanzamt;
    }
    return state->passesCheck(value, digitAt(value, value.size() - 1)) ? FehlerId::Gueltig : FehlerId::EWAzPruefziffer;
}

Conversion EWAzVerifier::convertFromOberflaeche(std::string_view value, const IDefdatenSteuernummer* defdaten) const {
    if (defdaten == nullptr) {
        throw std::invalid_argument("Der Parameter IDefdatenSteuernummer ist nullptr.");
    }
    const std::size_t at = value.find('@');
    const std::string abbreviation(at != std::string_view::npos ? value.substr(at + 1) : value);
    const EWAzState* state = findState(&EWAzState::abbreviation, std::string_view(abbreviation));
    if (!defdaten->isLaenderkuerzelGueltig(abbreviation) || state == nullptr) {
        throw std::invalid_argument("Das übergebene Bundeslandkürzel \"" + abbreviation + "\" ist nicht gültig");
    }
    // The pattern demands an "@", so at is a real position once this test is passed. A value that
    // is nothing but an abbreviation ends here.
    if (!displayPattern(*state).matches(value)) {
        return {std::string(value), messageFor(FehlerId::EWAzAufbau)};
    }
    // The state's number supplies the digits that are not typed. BB has number 30 and shows three
    // digits, so "3" goes before "046" and gives 3046; the 0 is typed.
    const std::string hiddenDigits = std::to_string(state->number).substr(0, officeDigits - state->shownOfficeDigits);
    return {hiddenDigits + replaceChars(value.substr(0, at), separators, "")};
}

Conversion EWAzVerifier::convertToOberflaeche(std::string_view value, const IDefdatenSteuernummer*) const {
    if (const FehlerId id = pruefe(value, nullptr); id != FehlerId::Gueltig) {
        return {std::string(value), "Konvertiere nur gültige Einheitswert-Aktenzeichen. " + messageFor(id)};
    }
    // A valid number has a state, so the pointer is not null here. For BE, "1125" at the start is
    // cut to "25".
    return {std::string(value.substr(officeDigits - stateOfStored(value)->shownOfficeDigits))};
}

}  // namespace durvanrules_39_0
