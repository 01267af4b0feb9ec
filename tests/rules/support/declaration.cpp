/*
 * Turns the short notation of the tests into field values of a declaration, and writes common
 * groups of values in that notation. A place is resolved through the rule set's own metadata, so a
 * test can only address fields that exist. Changes are applied to a copy, which lets tests share
 * one base, and the data block for a run is built from the values on request.
 */
#include "tests/rules/support/declaration.h"

#include <sstream>
#include <stdexcept>
#include <utility>

#include "rules/frame/tables/meta_object.h"
#include "runtime/core/api/meta_data_validierung.h"
#include "runtime/core/api/meta_feld.h"
#include "runtime/core/text/strings.h"

namespace kalvo_77_2017::test {
namespace {

using namespace durvanrules_39_0;

// Throws instead of handing on a null pointer, so a mistyped field stops the test at once.
const FieldRecord& fieldNamed(std::string_view name) {
    const FieldRecord* field = Meta_kalvo_77_2017::getInstance().getMetaDataValidierung().findField(name);
    if (field == nullptr) {
        throw std::invalid_argument("No such field: " + std::string(name));
    }
    return *field;
}

// Passes everything behind the mark to the conversion: "6507012[2]@3" gives "2]@3" for '[' and "3"
// for '@'. This relies on `toLong` ending at the bracket.
Index numberAfter(char mark, std::string_view place, Index otherwise) {
    const auto position = place.find(mark);
    return position == std::string_view::npos ? otherwise : toLong(place.substr(position + 1));
}

// Only for fields of this type may the ending be added; a count or a code would become another
// value.
bool lacksCents(const FieldRecord& field, const std::string& value) {
    return field.metaFeld->get(IMetaFeld::KEY_Feldtyp) == "GeldBetragMitCent" && value.find(',') == std::string::npos;
}

std::string statementTotals(const std::string& prefix, const std::string& partner, int income, int expenses,
                            int corrections) {
    // An income of 100, expenses of 40 and corrections of 5 give 65, which the last three lines
    // repeat.
    const int profit = income - expenses + corrections;
    // The numbers lack their first two digits, because the main form and the Anlage SE have the
    // same lines under the prefixes 60 and 63.
    const std::pair<const char*, int> lines[] = {{"01201", income},   {"05501", income}, {"05301", expenses},
                                                 {"05601", expenses}, {"06801", profit}, {"07002", profit},
                                                 {"07202", profit}};
    std::string changes = " ";
    for (const auto& [id, amount] : lines) {
        changes += prefix + id + partner + "=" + std::to_string(amount) + " ";
    }
    return changes;
}

}  // namespace

RtExternalIdentifier identifierOf(std::string_view place) {
    // The name ends at the first mark; without one, npos takes the whole text. The first index is
    // fixed at 1, and the row is the second.
    return {fieldNamed(place.substr(0, place.find_first_of("[@"))).path,
            {1, numberAfter('[', place, 1)},
            numberAfter('@', place, noLevel)};
}

Declaration Declaration::with(std::string_view changes) const {
    Declaration changed = *this;
    std::istringstream words{std::string(changes)};
    // Words are applied from left to right, so the last change to a place wins. As blanks separate
    // the changes, a value cannot contain one.
    for (std::string change; words >> change;) {
        const auto equals = change.find('=');
        const RtExternalIdentifier place = identifierOf(change.substr(0, equals));
        const std::string value = change.substr(equals + 1);
        if (value.empty()) {
            changed.values_.erase(place);
        } else {
            // For an amount field "1000" is stored as "1000,00", while "1000,50" stays as it is.
            changed.values_[place] = lacksCents(fieldNamed(place.getName()), value) ? value + ",00" : value;
        }
    }
    return changed;
}

DatenImpl Declaration::daten() const {
    DatenImpl daten;
    // The map holds one value per place and hands them over sorted, so the order of the changes
    // does not reach the data.
    for (const auto& [place, value] : values_) {
        daten.addWert(place, value);
    }
    return daten;
}

Declaration minimalDeclaration() {
    // The totals follow the last value directly, because their text begins with a blank.
    return Declaration()
        .with(
            "unterfallart=77 vorgang=01 ordNrArt=S StNr=9181081508155 Zeitraum=2017 AbsName=Muster AbsStr=Weg AbsOrt=Ort")
        .with("6000016=Muster 6000017=Handel 6000602=12 6000603=2 6000604=1 6000019=1" + totals(0, 0));
}

std::string minimalSe(int partner) {
    const std::string at = "@" + std::to_string(partner);
    // Begins with a blank and ends with the one from the totals, so several partners can be
    // appended one after another.
    return " 6300001" + at + "=Partner 6300003" + at + "=9181 6300005" + at + "=1" + seTotals(partner, 0, 0);
}

std::string totals(int income, int expenses, int corrections) {
    return statementTotals("60", "", income, expenses, corrections);
}

std::string seTotals(int partner, int income, int expenses, int corrections) {
    return statementTotals("63", "@" + std::to_string(partner), income, expenses, corrections);
}

}  // namespace kalvo_77_2017::test
