/*
 * Answers questions about tax numbers from one constant table of states. The first two digits of
 * an office or a tax number find the row; its display form drives both the printed number and the
 * group lengths, and its method supplies the factors for the check digit. Where a result code or a
 * flag is returned, it reports an unknown state; the functions that describe a prefix throw
 * instead. There is no mutable state.
 */
#include "host/services/tax_number_data.h"

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>
#include <string_view>

namespace kalvo::host {
namespace {

using namespace plugin2::iface;

// The twelve factors match the thirteen digits of a tax number without its last, the check digit.
// The fifth factor is zero in each method below, at the place where getDruckSteuernummer demands a
// '0'. A method without summands leaves the span empty, and getPruefziffernverfahren then returns
// an empty list.
struct Method {
    const char* name{};
    std::array<int, 12> factors{};
    std::span<const int> summands{};
};

// Stands at namespace scope because the span in a Method does not own the numbers it points to.
constexpr int summands2[] = {0, 0, 9, 8, 0, 7, 6, 5, 4, 3, 2, 1};

constexpr Method bavarian{"11er-Verfahren", {0, 5, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2}};
constexpr Method hanseatic{"11er-Verfahren", {0, 0, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2}};
constexpr Method lowerSaxon{"11er-Verfahren", {0, 0, 2, 9, 0, 8, 7, 6, 5, 4, 3, 2}};
constexpr Method berlinA{"11er-Verfahren", {0, 0, 0, 0, 0, 7, 6, 5, 8, 4, 3, 2}};
// A reference and not a copy: a change to the factors of Lower Saxony changes this Berlin method
// too.
constexpr const Method& berlinB = lowerSaxon;
constexpr Method powersOfTwo{"2er-Verfahren", {0, 0, 512, 256, 0, 128, 64, 32, 16, 8, 4, 2}, summands2};
constexpr Method palatine{"modifiziertes 11er-Verfahren", {0, 0, 1, 2, 0, 1, 2, 1, 2, 1, 2, 1}};
constexpr Method westphalian{"11er-Verfahren-NRW", {0, 3, 2, 1, 0, 7, 6, 5, 4, 3, 2, 1}};

// Only the prefix identifies a row. A code may occur in several, as "NW" does for 51, 52 and 53.
struct State {
    int prefix{};
    std::string_view code{};
    std::string_view name{};
    /// The last digits of the office (F), the district (B), the distinguishing number (U) and the check digit (P).
    std::string_view displayForm{};
    // Dereferenced without a check, so a new row must name a method.
    const Method* method{};
};

constexpr int berlin = 11;

// In every row B, U and P together must make eight places, as in 3 + 4 + 1 or 4 + 3 + 1:
// getDruckSteuernummer keeps eight digits besides those of the office, and its iterator would
// otherwise run past the end or leave digits over.
constexpr State states[] = {
    {10, "SL", "Saarland", "FFF/BBB/UUUUP", &bavarian},
    {berlin, "BE", "Berlin", "FF/BBB/UUUUP", &berlinA},
    {21, "SH", "Schleswig-Holstein", "FF/BBB/UUUUP", &powersOfTwo},
    {22, "HH", "Hamburg", "FF/BBB/UUUUP", &hanseatic},
    {23, "NI", "Niedersachsen", "FF/BBB/UUUUP", &lowerSaxon},
    {24, "HB", "Bremen", "FF/BBB/UUUUP", &hanseatic},
    {26, "HE", "Hessen", "0FF/BBB/UUUUP", &powersOfTwo},
    {27, "RP", "Rheinland-Pfalz", "FF/BBB/UUUUP", &palatine},
    {28, "BW", "Baden-Württemberg", "FFBBB/UUUUP", &powersOfTwo},
    {30, "BB", "Brandenburg", "FFF/BBB/UUUUP", &bavarian},
    {31, "ST", "Sachsen-Anhalt", "FFF/BBB/UUUUP", &bavarian},
    {32, "SN", "Sachsen", "FFF/BBB/UUUUP", &bavarian},
    {40, "MV", "Mecklenburg-Vorpommern", "FFF/BBB/UUUUP", &bavarian},
    {41, "TH", "Thüringen", "FFF/BBB/UUUUP", &bavarian},
    {51, "NW", "Nordrhein-Westfalen", "FFF/BBBB/UUUP", &westphalian},
    {52, "NW", "Nordrhein-Westfalen", "FFF/BBBB/UUUP", &westphalian},
    {53, "NW", "Nordrhein-Westfalen", "FFF/BBBB/UUUP", &westphalian},
    {91, "BY", "Bayern", "FFF/BBB/UUUUP", &bavarian},
    {92, "BY", "Bayern", "FFF/BBB/UUUUP", &bavarian},
};

constexpr std::size_t officeLength = 4;
constexpr std::size_t taxNumberLength = 13;

const State* findState(int prefix) {
    const auto* state = std::ranges::find(states, prefix, &State::prefix);
    return state == std::end(states) ? nullptr : state;
}

/// The state of an office or a tax number; null unless `number` has exactly so many digits.
const State* findState(const std::string& number, std::size_t length) {
    // The test comes before std::stoi, which would throw on text that does not start with a
    // number.
    if (number.size() != length || number.find_first_not_of("0123456789") != std::string::npos) {
        return nullptr;
    }
    return findState(std::stoi(number.substr(0, 2)));
}

const State& stateOf(int prefix) {
    const State* state = findState(prefix);
    if (state == nullptr) {
        throw std::runtime_error("Unbekannte Bundeslandnummer " + std::to_string(prefix));
    }
    return *state;
}

// Offices 1127, 1129 and 1130 come first because they stay with method A whatever the district.
// Offices 1115, 1118 and those from 1131 on take B regardless of it. For the rest the district
// decides: 1116 gives B with district 300 and A with district 100.
bool usesBerlinB(int office, int district) {
    if (office == 1127 || office == 1129 || office == 1130) {
        return false;
    }
    return office == 1115 || office == 1118 || office >= 1131 || (district >= 201 && district <= 693);
}

int digitsOf(char letter, std::string_view displayForm) {
    return static_cast<int>(std::ranges::count(displayForm, letter));
}

/// The fixed characters that stand right before a group of digits.
std::string separatorBefore(char letter, std::string_view displayForm) {
    // For 'U' in "FFF/BBB/UUUUP" the text before it is "FFF/BBB/", whose last letter is a B, so
    // "/" remains. When no letter precedes, find_last_of gives npos, and adding 1 wraps to 0,
    // which keeps the whole text: "0FF/BBB/UUUUP" yields "0" for 'F'.
    const std::string_view before = displayForm.substr(0, displayForm.find(letter));
    return std::string(before.substr(before.find_last_of("FBU") + 1));
}

}  // namespace

HostResultCode TaxNumberData::getDruckSteuernummer(const std::string& taxNumber, std::string& printForm) const {
    const State* state = findState(taxNumber, taxNumberLength);
    if (state == nullptr || taxNumber[officeLength] != '0') {
        return HostResultCode::GeneralFailure;
    }
    std::string shownDigits = taxNumber;
    // Drops the fixed '0' after the office, then the leading office digits that the form does not
    // show. In Hessen "2613081508153" becomes "261381508153" and then "1381508153", which prints
    // as "013/815/08153".
    shownDigits.erase(officeLength, 1).erase(0, officeLength - digitsOf('F', state->displayForm));

    printForm = state->displayForm;
    auto digit = shownDigits.begin();
    for (char& place : printForm) {
        // Fixed characters keep their place and use up no digit, among them the leading 0 of
        // Hessen's form.
        if (std::string_view("FBUP").find(place) != std::string_view::npos) {
            place = *digit++;
        }
    }
    return HostResultCode::Success;
}

HostResultCode TaxNumberData::getFinanzamtAdresse(const std::string& office, FinanzamtAdresse& address) const {
    const State* state = findState(office, officeLength);
    if (state == nullptr) {
        return HostResultCode::GeneralFailure;
    }
    // Office "2613" gets the name "2613" and the suffix "(Hessen)".
    address = {.name = office, .nameSuffix = "(" + std::string(state->name) + ")"};
    return HostResultCode::Success;
}

bool TaxNumberData::isFinanzamtBekannt(int office) const {
    // Integer division leaves the state's prefix, 2613 / 100 = 26; the last two digits play no
    // part.
    return findState(office / 100) != nullptr;
}

std::string TaxNumberData::getEmpfaengerFuerFinanzamt(int prefix) const {
    return std::string(stateOf(prefix).code);
}

Formatierung TaxNumberData::getFormatierung(int prefix) const {
    const std::string_view form = stateOf(prefix).displayForm;
    return {.stellenBezirk = digitsOf('B', form),
            .stellenFinanzamt = digitsOf('F', form),
            .stellenUnterscheidung = digitsOf('U', form),
            .praefix = separatorBefore('F', form),
            .trenner1 = separatorBefore('B', form),
            .trenner2 = separatorBefore('U', form),
            .suffix = separatorBefore('P', form)};
}

Pruefziffernverfahren TaxNumberData::getPruefziffernverfahren(int prefix, int office, int district) const {
    // Office and district matter for Berlin alone. An unknown prefix is never Berlin's, so it
    // reaches stateOf and throws.
    const Method& method = prefix == berlin && usesBerlinB(office, district) ? berlinB : *stateOf(prefix).method;
    return {.bezeichnung = method.name,
            .faktoren = {method.factors.begin(), method.factors.end()},
            .summanden = {method.summands.begin(), method.summands.end()}};
}

std::vector<std::pair<std::string, std::string>> TaxNumberData::getMusterListe(int prefix) const {
    stateOf(prefix);  // Refuses an unknown prefix.
    return {};
}

bool TaxNumberData::isBundeslandKuerzelBekannt(const std::string& code) const {
    return std::ranges::find(states, code, &State::code) != std::end(states);
}

std::set<std::string> TaxNumberData::getVerboteneTeleNummern() const {
    return {};
}

}  // namespace kalvo::host
