#pragma once

#include <span>
#include <string_view>
#include <variant>

namespace durvanrules_39_0 {

/// In a format record: no limit, or no number given.
inline constexpr int notSet = -1;

/// A number or an amount of money.
struct ZahlFormat {
    bool vorzeichen = false;  ///< May be negative.
    bool nullErlaubt = true;
    bool fuehrendeNullen = false;
    int vorkommastellen = notSet;
    int nachkommastellen = notSet;
    int maxNachkommastellen = notSet;
    int minLaenge = notSet;            ///< Enforced.
    int angezeigteMinLaenge = notSet;  ///< Answered as "MinLaenge".
    int maxLaenge = notSet;            ///< Enforced.
    int angezeigteMaxLaenge = notSet;  ///< Answered as "MaxLaenge".
    bool geldbetrag = false;
    std::string_view minWert{};  ///< With a decimal point; empty for none.
    std::string_view maxWert{};

    constexpr bool istGanzzahlig() const { return nachkommastellen == 0 && maxNachkommastellen < 1; }

    /// The number of decimal places if it is fixed, else 0.
    constexpr int festeNachkommastellen() const {
        const bool fest = maxNachkommastellen == nachkommastellen || maxNachkommastellen == notSet;
        return fest && nachkommastellen > 0 ? nachkommastellen : 0;
    }
};

/// A free text.
struct StringFormat {
    int minLaenge = notSet;  ///< Enforced, in characters.
    int maxLaenge = notSet;
    int angezeigteMinLaenge = notSet;  ///< What the field's meta data answer.
    int angezeigteMaxLaenge = notSet;
    std::string_view muster{};      ///< A regular expression for the whole value; empty for none.
    std::string_view fehlertext{};  ///< For a value that does not match; may hold "$Feld$" and "$Feld.Wert$".
    bool zeilenumbruch = false;
    bool noValueValidation = false;
};

/// Which parts of a date may be written as zeros because they are not known.
enum class TeilBekanntArt { Bekannt = 0, TagOptional = 1, MonatOptional = 2, JahrOptional = 3 };

struct DatumFormat {
    std::string_view muster{};  ///< Such as "dd.MM.yyyy".
    bool jahrAb1900Pruefen = false;
    TeilBekanntArt teilBekanntArt = TeilBekanntArt::Bekannt;
};

/// What a range without years means if it ends earlier in the year than it starts.
enum class JahresModus { GleichesJahr = 0, EndeImFolgejahr = 1, AnfangImVorjahr = 2 };

struct DatumBereichFormat {
    std::string_view muster{};  ///< Of either date.
    bool jahrAb1900Pruefen = false;
    std::string_view trenner{};
    JahresModus jahresModus = JahresModus::GleichesJahr;
};

/// A box that is ticked or left empty.
struct JaFormat {
    std::string_view wertWahr{};
};

struct JaNeinFormat {
    std::string_view wertWahr{};
    std::string_view wertFalsch{};
};

/// A value that the verifier of a predefined type checks.
struct VordefiniertFormat {
    int minLaenge = notSet;  ///< Enforced for e-mail addresses only.
    int maxLaenge = notSet;
    std::string_view typ{};  ///< One of the names in `feldtyp`.
};

struct EnumerationsWert {
    std::string_view wert{};
    std::string_view oberflaechenwert{};                 ///< The display text; given for all values or for none.
    std::span<const std::string_view> kategorieWerte{};  ///< One for each category of the enumeration.
};

/// One of a closed list of values.
struct EnumerationFormat {
    std::string_view fehlertext{};  ///< As in `StringFormat`; empty for the standard text.
    std::span<const EnumerationsWert> werte{};
    std::span<const std::string_view> kategorien{};
    std::string_view sValue{};  ///< The default value of an index field.
};

/// A free text with a list of suggestions.
struct OffeneEnumerationFormat {
    int maxLaenge = notSet;
    std::span<const std::string_view> werte{};
};

/// The constant description of a field's format; its index is the format kind. The texts and lists that it refers to
/// must outlive the format definitions made from it.
using MetaFormatBeschreibung =
    std::variant<ZahlFormat, StringFormat, DatumFormat, DatumBereichFormat, JaFormat, JaNeinFormat, VordefiniertFormat,
                 EnumerationFormat, OffeneEnumerationFormat>;

}  // namespace durvanrules_39_0
