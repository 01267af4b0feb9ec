#pragma once

#include <compare>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include <boost/any.hpp>

#include "runtime/core/api/meta_entity.h"
#include "runtime/core/formats/pruef_information.h"

namespace durvanrules_39_0 {

class DarstellungsInformation;
class IMetaDataValidierung;

/// The class of a format definition. Enumerations are `String`.
enum class FormatTyp { Zahl = 0, String = 1, Datum = 2, DatumBereich = 3, Ja = 4, JaNein = 5, Vordefiniert = 6 };

/// The format of a field: checks, converts and orders its values. Immutable; fields and threads may share one.
class IFormatDefinition {
public:
    IFormatDefinition(const IFormatDefinition&) = delete;
    IFormatDefinition& operator=(const IFormatDefinition&) = delete;
    virtual ~IFormatDefinition() = default;

    FormatTyp getTyp() const { return typ_; }

    /// The attribute "Feldtyp", such as "GeldBetragMitCent", "Enumeration" or "IBAN".
    std::string_view getFeldtyp() const { return feldtyp_; }

    /// An attribute by its key in `IMetaFeld`, or an empty value if the format has none under that key.
    const boost::any& getWert(std::string_view key) const;

    /// Checks a value in display form and reports the first thing that is wrong with it.
    virtual PruefErgebnis pruefeFormat(const PruefInformation& info, const IMetaDataValidierung& validierung) const = 0;

    /// Zero in display form; empty for all but numbers. `darstellung` may be null.
    virtual std::string getNullwert(const IMetaDataValidierung& validierung,
                                    const DarstellungsInformation* darstellung) const;

    /// Converts a valid value to the display form, or from it. `steuernummerDaten` may be null.
    virtual std::string konvertiere(std::string_view wert, const DarstellungsInformationIntern& darstellung,
                                    bool nachDarstellung, const IDefdatenSteuernummer* steuernummerDaten) const = 0;

    /// -1, 0 or 1 as `a` sorts before, with or after `b`, both in internal form.
    virtual int vergleiche(std::string_view a, std::string_view b) const = 0;

protected:
    /// `feldtyp` must outlive the format.
    IFormatDefinition(FormatTyp typ, std::string_view feldtyp);

    template <typename T>
    void setWert(MetaKey<T> key, typename MetaKey<T>::Value value) {
        attribute_[key] = std::move(value);
    }
    void setLaengen(int minLaenge, int maxLaenge);

private:
    FormatTyp typ_;
    std::string_view feldtyp_;
    std::map<std::string_view, boost::any> attribute_;
};

/// An ordering as `vergleiche` answers it; 0 for values that have no order.
constexpr int toVergleich(std::partial_ordering ordering) {
    return std::is_gt(ordering) - std::is_lt(ordering);
}

}  // namespace durvanrules_39_0
