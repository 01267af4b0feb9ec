#pragma once

#include <map>
#include <memory>
#include <string>

#include "runtime/core/api/daten.h"
#include "runtime/core/ident/external_identifier.h"

namespace durvanrules_39_0 {

/// Field values held in memory, in the order of their identifiers, for checks outside a real data block.
class DatenImpl : public IDaten {
public:
    std::string getWert(const IIdentifier* field) const override;
    /// As in "/[7]/Vordruck[1]/Gruppe[2]/Feld[3]", where 7 is the sub-area. The values are not looked at.
    std::string getPfadText(const IIdentifier* field) const override;
    std::unique_ptr<IDatenIterator> createIterator() const override;
    /// A field that already has a value keeps it.
    void addWert(const IIdentifier& field, std::string value) override;

private:
    std::map<RtExternalIdentifier, std::string> values_;
};

}  // namespace durvanrules_39_0
