#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/core/api/meta_datenart.h"
#include "runtime/core/formats/darstellungs_information_intern.h"

namespace durvanrules_39_0 {

/// Whether values of this field type can be checked only with the host's tax-number definition data.
bool istSteuernummerTyp(std::string_view feldtyp);

/// Display options completed with the data kind's conventions; null stands for the declaration's own form.
DarstellungsInformationIntern erzeugeDarstellungsInformation(const IMetaDatenartVZApp& datenart,
                                                             const DarstellungsInformation* darstellung);

/// Checks and converts single values of a field outside any data block. Owns nothing.
class ValueCheck {
public:
    /// `steuernummerDaten` may be null.
    ValueCheck(const IMetaDatenartVZApp& datenart, const FieldRecord& field,
               const IDefdatenSteuernummer* steuernummerDaten)
        : datenart_(datenart), field_(field), steuernummerDaten_(steuernummerDaten) {}

    /// Whether a value in internal form satisfies the field's format.
    bool isValid(std::string_view value) const;

    /// As `IMetaFeld::konvertiereWert`.
    std::string convert(const std::string& value, const DarstellungsInformation* darstellung,
                        bool nachDarstellung) const;

private:
    /// The text of the formal error, if the value has one.
    std::optional<std::string> pruefeWert(std::string_view value,
                                          const DarstellungsInformationIntern& darstellung) const;

    const IMetaDatenartVZApp& datenart_;
    const FieldRecord& field_;
    const IDefdatenSteuernummer* steuernummerDaten_;
};

}  // namespace durvanrules_39_0
