#pragma once

#include "comp/kalvozub2/print/attendants/basic_iterator_attendant.h"

namespace kalvo::print2 {

/// The attendant of a declaration: also keeps the Sachbereich printed last, for the conditions that detect a change.
class ErklIteratorAttendant : public BasicIteratorAttendant {
public:
    void endField(FormatState& state, const DataField& field) override;
};

}  // namespace kalvo::print2

namespace kalvo::euer {

/// Also spells out the business's legal form, whatever the template says of that field.
class EUERGenericIteratorAttendant final : public print2::ErklIteratorAttendant {
public:
    void formatValue(const print2::FormatState& state, const print2::DataField& field, std::string& value,
                     std::string& kzValue) const override;
};

}  // namespace kalvo::euer
