#pragma once

#include <map>
#include <string>
#include <string_view>

#include "runtime/core/facades/daten_impl.h"

namespace kalvo_77_2017::test {

/// The identifier of a place, which tests write as `field[row]@partner`: "6000401", "6007012[2]", "6300001@3",
/// "6507012[2]@3", "AbsName". The row is 1 unless given.
durvanrules_39_0::RtExternalIdentifier identifierOf(std::string_view place);

/// The field values of a data block under test.
class Declaration {
public:
    /// A copy with changes, which are separated by blanks: "6000401=1000,50 6507011[2]@3=Acker 6000601=". Nothing
    /// after "=" removes the value, and a whole amount may leave out its ",00".
    Declaration with(std::string_view changes) const;

    durvanrules_39_0::DatenImpl daten() const;

private:
    std::map<durvanrules_39_0::RtExternalIdentifier, std::string> values_;
};

/// The least that passes every rule: the header and the main form of a sole trader whose totals are all 0.
Declaration minimalDeclaration();

/// The changes that add the least Anlage SE that passes, for a partner named "Partner" at the tax office 9181.
std::string minimalSe(int partner);

/// The changes that state these totals in the main form, or in a partner's Anlage SE, and carry them down to the
/// taxable profit. `corrections` is what lies between their difference and the corrected profit.
std::string totals(int income, int expenses, int corrections = 0);
std::string seTotals(int partner, int income, int expenses, int corrections = 0);

}  // namespace kalvo_77_2017::test
