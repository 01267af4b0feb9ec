/*
 * Reads date patterns from left to right by cutting one element after another off the front. An
 * element is either a known token or a single other character. The same walk collects the
 * separators, collects the letters of the parts and builds the regular expression, so all three
 * divide a pattern alike.
 */
#include "runtime/core/formats/datums_muster.h"

#include "runtime/core/values/pattern.h"

namespace durvanrules_39_0 {
namespace {

/// A token comes before the shorter one that it begins with.
constexpr MusterElement tokens[] = {
    {"dd", "([0-3][0-9])", '3'}, {"d", "([0-3]?[0-9])", '3'}, {"MM", "([0-1][0-9])", '1'},
    {"M", "([0-1]?[0-9])", '1'}, {"yyyy", "([0-9]{4})", '9'}, {"HH", "([0-2][0-9])", '2'},
    {"mm", "([0-5][0-9])", '5'}, {"ss", "([0-5][0-9])", '5'}, {"'T'"},
};

// The first match in the table wins, which is why "dd" must stand before "d". The pattern must not
// be empty, as its first character is read.
MusterElement erstesElement(std::string_view muster) {
    for (const MusterElement& element : tokens) {
        if (muster.front() == element.token.front() && muster.starts_with(element.token)) {
            return element;
        }
    }
    // A character that begins no token still yields an element of length one, so the loops over a
    // pattern come to an end.
    return {muster.substr(0, 1)};
}

std::string zeichenDerElemente(std::string_view muster, bool trenner) {
    std::string zeichen;
    while (!muster.empty()) {
        if (const MusterElement element = naechstesElement(muster); element.istTrenner() == trenner) {
            zeichen += element.zeichen();
        }
    }
    return zeichen;
}

}  // namespace

MusterElement naechstesElement(std::string_view& muster) {
    const MusterElement element = erstesElement(muster);
    muster.remove_prefix(element.token.size());
    return element;
}

std::string getTrennzeichen(std::string_view muster) {
    return zeichenDerElemente(muster, true);
}

// Goes by letters, not by elements: "dd.MM.yyyy" gives "." and "yyyyMMdd" an empty text. A
// separator found is a view into the pattern and lasts no longer than it.
std::string_view getErstesTrennzeichen(std::string_view muster) {
    const std::size_t position = muster.find_first_not_of("ydM");
    return position == std::string_view::npos ? "" : muster.substr(position, 1);
}

std::string getTeilBuchstaben(std::string_view muster) {
    return zeichenDerElemente(muster, false);
}

// Each date part and each separator gets a group of its own, so group numbers follow the elements:
// "dd.MM" becomes "([0-3][0-9])(.)([0-1][0-9])", with the month in group 3. A separator matches
// any character and "39" passes as a day, so a match alone does not prove a valid date.
const Pattern& erzeugeRegex(std::string_view muster) {
    std::string regex;
    while (!muster.empty()) {
        const MusterElement element = naechstesElement(muster);
        regex += element.istTrenner() ? "(.)" : element.regex;
    }
    return cachedPattern(regex);
}

bool istTagMonatOhneJahr(std::string_view muster) {
    return tagTeil.kommtVorIn(muster) && monatTeil.kommtVorIn(muster) && !jahrTeil.kommtVorIn(muster);
}

}  // namespace durvanrules_39_0
